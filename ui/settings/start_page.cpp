/*
 * Shows and switches the program's autostart entry through a check box. The present state is read
 * when the page is built and again at each showing. A change by the user goes the other way,
 * through toggled to setAutostart, which reports a failure as a text.
 */
#include "ui/settings/start_page.h"

#include "settings/messages.h"
#include "ui/autostart.h"
#include "ui/retranslate.h"
#include "ui/ui_texts.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace orvanta {

StartPage::StartPage(Messages& messages, QWidget* parent) : QWidget(parent), messages_(messages) {
    setObjectName(QStringLiteral("startPage"));
    cbStartAtLogin = new QCheckBox(this);
    retranslate(cbStartAtLogin,
                [w = cbStartAtLogin] { w->setText(ui_texts::startAtLoginCaption); });
    cbStartAtLogin->setObjectName(QStringLiteral("cbStartAtLogin"));
    retranslate(cbStartAtLogin,
                [w = cbStartAtLogin] { w->setAccessibleName(ui_texts::startAtLoginCaption); });
    retranslate(cbStartAtLogin,
                [w = cbStartAtLogin] { w->setAccessibleDescription(ui_texts::startAtLoginHint); });
    retranslate(cbStartAtLogin,
                [w = cbStartAtLogin] { w->setWhatsThis(ui_texts::startAtLoginHint); });
    cbStartAtLogin->setChecked(autostartOn());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cbStartAtLogin);
    layout->addStretch();
    // Connected after the tick is set, so that building the page writes nothing.
    connect(cbStartAtLogin, &QCheckBox::toggled, this, &StartPage::toggled);
}

void StartPage::showEvent(QShowEvent* event) {
    // Without the blocker, a tick refreshed here would run toggled and write the entry.
    const QSignalBlocker quiet(cbStartAtLogin);
    cbStartAtLogin->setChecked(autostartOn());
    QWidget::showEvent(event);
}

void StartPage::toggled(bool on) {
    const QString failure = setAutostart(on, QCoreApplication::applicationFilePath());
    if (!failure.isEmpty()) {
        {
            // Keeps the tick's return from calling toggled again; the inner block ends it before
            // the message shows.
            const QSignalBlocker quiet(cbStartAtLogin);
            cbStartAtLogin->setChecked(!on);
        }
        messages_.show(failure);
    }
}

} // namespace orvanta
