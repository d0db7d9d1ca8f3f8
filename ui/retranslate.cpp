#include "ui/retranslate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <vector>

namespace orvanta {

namespace {

// Hears the application's LanguageChange, which Qt sends when a translation
// is installed or removed, and reapplies every text registered.
class LanguageWatch : public QObject {
public:
    static LanguageWatch& instance() {
        static LanguageWatch* watch = new LanguageWatch(QCoreApplication::instance());
        return *watch;
    }

    void add(QObject* owner, std::function<void()> apply) {
        entries_.push_back({QPointer<QObject>(owner), std::move(apply)});
    }

    void applyAll() {
        // Entries whose owner is gone are dropped; an apply may register
        // more (a page made on demand), so iterate by index.
        std::erase_if(entries_, [](const Entry& e) { return e.owner.isNull(); });
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].owner.isNull()) {
                const std::function<void()> apply = entries_[i].apply;
                apply();
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
            applyAll();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit LanguageWatch(QObject* app) : QObject(app) { app->installEventFilter(this); }

    struct Entry {
        QPointer<QObject> owner;
        std::function<void()> apply;
    };
    std::vector<Entry> entries_;
};

} // namespace

void reapplyTexts() {
    if (QCoreApplication::instance() != nullptr) {
        LanguageWatch::instance().applyAll();
    }
}

void retranslate(QObject* owner, std::function<void()> apply) {
    apply();
    if (QCoreApplication::instance() != nullptr) {
        LanguageWatch::instance().add(owner, std::move(apply));
    }
}

} // namespace orvanta

namespace orvanta {

QLabel* addRow(QFormLayout* form, const TrText& label, QWidget* field) {
    auto* l = withText(new QLabel, label);
    l->setBuddy(field);
    form->addRow(l, field);
    return l;
}

QLabel* addRow(QFormLayout* form, const TrText& label, QLayout* field) {
    auto* l = withText(new QLabel, label);
    form->addRow(l, field);
    return l;
}

} // namespace orvanta
