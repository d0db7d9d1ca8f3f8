#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace orvanta {

// The About box: product name, version, pictures and the disclaimer. Shown
// once at start-up, modeless; its OK button puts it away for good.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Copyright;
    QLabel* Comments;
    QLabel* Logo;
    QTextEdit* Disclaimer;
    QPushButton* bOK;

public slots:
    void bOKClick();
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showVersion();

    bool versionFollowsLanguage_ = false;
};

}  // namespace orvanta
