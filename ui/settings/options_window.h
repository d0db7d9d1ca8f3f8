#pragma once

#include "i18n/tr_text.h"

#include <QWidget>

class QTabWidget;

namespace orvanta {

// "More Settings": the options that came after the settings window's own
// controls (adjustments, the Hijri date, sound), one page each, so that the
// settings window keeps its layout. Its controls are settings like the
// settings window's: the settings window owns this window and answers for
// them through its views. Closing it only hides it.
class OptionsWindow : public QWidget {
    Q_OBJECT
public:
    explicit OptionsWindow(QWidget* parent);

    // Adds a page; its tab caption is also its accessible name.
    void addPage(QWidget* page, const TrText& caption);

    QTabWidget* pcOptions;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool placed_ = false;
};

}  // namespace orvanta
