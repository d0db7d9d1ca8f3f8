/*
 * Runs a small modal dialog that asks for a file path, typed in or picked with a file dialog.
 * ask() is the whole round trip: it builds the dialog, waits for it to close and returns the path,
 * or nothing on cancel. The line edit is the only place the path lives; browse() writes into it,
 * path() reads it trimmed, and its textChanged signal keeps the OK button in step.
 */
#include "ui/settings/db_login_dialog.h"

#include "ui/retranslate.h"
#include "ui/settings/settings_window_texts.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvanta {

DbLoginDialog::DbLoginDialog(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DbLogin"));
    retranslate(this, [w = this] { w->setWindowTitle(ui_texts::dbLoginCaption); });
    setModal(true);

    auto* why = new QLabel(this);

    retranslate(why, [w = why] { w->setText(ui_texts::dbLoginPrompt); });
    why->setWordWrap(true);

    ePath = new QLineEdit(path, this);
    ePath->setObjectName(QStringLiteral("ePath"));
    retranslate(ePath, [w = ePath] { w->setAccessibleName(ui_texts::dbLoginFileName); });
    ePath->setMinimumWidth(320);
    auto* caption = new QLabel(this);
    retranslate(caption, [w = caption] { w->setText(ui_texts::dbLoginFileLabel); });
    caption->setBuddy(ePath);

    bBrowse = new QPushButton(this);

    retranslate(bBrowse, [w = bBrowse] { w->setText(ui_texts::dbLoginBrowse); });
    bBrowse->setObjectName(QStringLiteral("bBrowse"));
    retranslate(bBrowse, [w = bBrowse] { w->setAccessibleName(ui_texts::dbLoginBrowseName); });
    // Push buttons in a dialog are auto-default unless told otherwise and may then answer Enter.
    // With this off, Enter is left to OK.
    bBrowse->setAutoDefault(false);
    connect(bBrowse, &QPushButton::clicked, this, &DbLoginDialog::browse);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An empty path can only fail; keep OK for when there is something to try.
    const auto updateOk = [this] {
        // Trimmed just as path() does it, so a text of blanks alone counts as empty and cannot be
        // accepted.
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!ePath->text().trimmed().isEmpty());
    };
    connect(ePath, &QLineEdit::textChanged, this, updateOk);
    // The path given to the constructor was set before the connection existed, so the first state
    // of OK has to be worked out here.
    updateOk();

    auto* grid = new QGridLayout(this);
    grid->addWidget(why, 0, 0, 1, 3);
    grid->addWidget(caption, 1, 0);
    grid->addWidget(ePath, 1, 1);
    grid->addWidget(bBrowse, 1, 2);
    grid->addWidget(buttons, 2, 0, 1, 3);
    // Must follow the filling of the grid, because the size hint is computed from the layout's
    // contents.
    setFixedSize(sizeHint());
    ePath->setFocus();
}

QString DbLoginDialog::path() const { return ePath->text().trimmed(); }

void DbLoginDialog::browse() {
    // Browsing starts in the folder of the path now in the edit: "/data/world.db" opens "/data".
    // With no path the file dialog picks the place.
    const QString start = path().isEmpty() ? QString() : QFileInfo(path()).absolutePath();
    const QString chosen = QFileDialog::getOpenFileName(this, ui_texts::dbLoginBrowseCaption, start,
                                                        ui_texts::dbLoginFilter);
    // Cancelling the file dialog returns an empty string, and the text already in the edit is then
    // kept.
    if (!chosen.isEmpty()) {
        ePath->setText(chosen);
    }
}

// Blocks in exec() until the user decides. The path comes back as entered but trimmed; whether the
// file exists or opens is left to the caller.
std::optional<QString> DbLoginDialog::ask(const QString& lastPath, QWidget* parent) {
    DbLoginDialog dialog(lastPath, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.path();
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_db_login_dialog.cpp"
