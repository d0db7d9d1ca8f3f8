#pragma once

#include <QWidget>

class QCheckBox;

namespace orvanta {

class Messages;

// More Settings' page "Start": "Start Orvanta at login, in the tray". The
// tick shows whether the autostart entry is there and writes or removes it
// at once; when that fails it says why and goes back.
class StartPage : public QWidget {
    Q_OBJECT
public:
    StartPage(Messages& messages, QWidget* parent = nullptr);

    QCheckBox* cbStartAtLogin;

protected:
    // Another tool may have added or removed the entry meanwhile.
    void showEvent(QShowEvent* event) override;

private:
    void toggled(bool on);

    Messages& messages_;
};

} // namespace orvanta
