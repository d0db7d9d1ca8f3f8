/*
 * Builds a window that holds nothing but a tab widget; its pages are handed in one by one after
 * construction through addPage().
 */
#include "ui/options_window.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/fonts.h"
#include "ui/ui_texts.h"

namespace orvanta {

// CustomizeWindowHint switches off the default title bar hints, so just the ones named here
// remain: title, system menu and close button, with no minimise or maximise.
OptionsWindow::OptionsWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fOptions"));
    setWindowTitle(ui_texts::optionsCaption);
    setAccessibleName(ui_texts::optionsCaption);
    setFont(requestFont(QStringLiteral("Segoe UI"), 12));

    pcOptions = new QTabWidget(this);
    pcOptions->setObjectName(QStringLiteral("pcOptions"));
    pcOptions->setAccessibleName(ui_texts::optionsCaption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pcOptions);
}

void OptionsWindow::addPage(QWidget* page, const QString& caption) {
    page->setAccessibleName(caption);
    pcOptions->addTab(page, caption);
}

}  // namespace orvanta
