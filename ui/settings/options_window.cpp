#include "ui/settings/options_window.h"

#include "ui/fonts.h"
#include "ui/retranslate.h"
#include "ui/screen_fit.h"
#include "ui/settings/settings_window_texts.h"

#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orvanta {

OptionsWindow::OptionsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fOptions"));
    retranslate(this, [this] {
        setWindowTitle(ui_texts::optionsCaption);
        setAccessibleName(ui_texts::optionsCaption);
    });
    setFont(requestFont(QStringLiteral("Segoe UI"), 12));

    pcOptions = new QTabWidget(this);
    pcOptions->setObjectName(QStringLiteral("pcOptions"));
    retranslate(pcOptions, [w = pcOptions] { w->setAccessibleName(ui_texts::optionsCaption); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pcOptions);
}

void OptionsWindow::addPage(QWidget* page, const TrText& caption) {
    pcOptions->addTab(page, caption);
    retranslate(page, [this, page, caption] {
        page->setAccessibleName(caption);
        pcOptions->setTabText(pcOptions->indexOf(page), caption);
    });
}

}  // namespace orvanta

namespace orvanta {

void OptionsWindow::showEvent(QShowEvent* event) {
    // Left to the window manager it opened wherever there was room, often
    // half off the screen: the first showing puts it over the window that
    // opened it, at the size its pages ask for where the screen holds it.
    if (!placed_ && !event->spontaneous()) {
        placed_ = true;
        const QWidget* opener = parentWidget();
        const QScreen* where = opener ? opener->screen() : screen();
        resize(fittedSize(sizeHint(), smallestWindow, clientRoom(screenRoom(where))));
        placeCentred(this, where,
                     opener ? opener->geometry().center() : screenRoom(where).center());
    }
    QWidget::showEvent(event);
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_options_window.cpp"
