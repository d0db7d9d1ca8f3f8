#pragma once

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QLineEdit;
class QPushButton;

namespace orvanta {

// Asked at a city lookup when world.db was found nowhere: the user points the
// program at a database file for this run. Nothing is remembered.
class DbLoginDialog : public QDialog {
    Q_OBJECT
public:
    explicit DbLoginDialog(const QString& path, QWidget* parent = nullptr);

    QString path() const;

    // The chosen path, or nothing when the user cancelled.
    static std::optional<QString> ask(const QString& lastPath, QWidget* parent);

    QLineEdit* ePath;
    QPushButton* bBrowse;
    QDialogButtonBox* buttons;

private:
    void browse();
};

}  // namespace orvanta
