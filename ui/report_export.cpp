/*
 * Keeps the days behind the memo's timetable and turns them, or the memo's text, into a file or
 * printed pages. The observer calls fill title_ and days_, and title_ decides the rest: while it
 * is set, saving can replay the days through the CSV writer and printing passes their count on;
 * while it is empty, both work from the memo's text alone. The two actions lead to saveAs() and
 * print(), which run the dialogs and leave the work to saveTo() and printTo(); those two report a
 * failure through messages_.
 */
#include "ui/report_export.h"

#include "report/timetable_data.h"
#include "settings/messages.h"
#include "ui/main_window.h"
#include "ui/report_print.h"
#include "ui/retranslate.h"
#include "ui/ui_texts.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace orvanta {

ReportExport::ReportExport(MainWindow& window, Messages& messages)
    : QObject(&window), window_(window), messages_(messages) {
    saveAs_ = withText(new QAction(this), ui_texts::saveAsCaption);
    saveAs_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    print_ = withText(new QAction(this), ui_texts::printCaption);
    print_->setShortcut(QKeySequence::Print);
    // On the window, so that the keys work wherever its focus is.
    for (QAction* action : {saveAs_, print_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window_.addAction(action);
    }
    connect(saveAs_, &QAction::triggered, this, &ReportExport::saveAs);
    connect(print_, &QAction::triggered, this, &ReportExport::print);

    QPlainTextEdit* memo = window_.mPTimes;
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this, &ReportExport::showContextMenu);
    connect(memo, &QPlainTextEdit::textChanged, this, &ReportExport::updateActions);
    // textChanged reports later edits alone, so the state the memo has now must be read once by
    // hand.
    updateActions();
}

void ReportExport::updateActions() {
    // Nothing to save or print before the first report.
    const bool shown = !window_.mPTimes->document()->isEmpty();
    saveAs_->setEnabled(shown);
    print_->setEnabled(shown);
}

void ReportExport::showContextMenu(const QPoint& position) {
    QPlainTextEdit* memo = window_.mPTimes;
    // The memo's own entries (Copy, Select All) stay; ours follow them.
    std::unique_ptr<QMenu> menu(memo->createStandardContextMenu(position));
    menu->addSeparator();
    menu->addAction(saveAs_);
    menu->addAction(print_);
    // exec() returns once the menu has closed, so the menu can be destroyed at the end of this
    // scope. The two actions belong to this object, not to the menu, and outlive it.
    menu->exec(memo->viewport()->mapToGlobal(position));
}

// With title_ empty, holdsTimetable() turns false: the dialog then offers no CSV filter, and
// printing looks for no table.
void ReportExport::reportCleared() {
    title_.reset();
    days_.clear();
}

void ReportExport::timetableBegun(const TimetableTitle& title) {
    title_ = title;
    // Days of an earlier timetable must go before the new rows arrive, or they would be saved
    // under the new title.
    days_.clear();
}

void ReportExport::timetableRow(const TimetableDay& day) {
    days_.push_back(day);
}

bool ReportExport::saveTo(const QString& path, SaveForm form) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QTextStream out(&file);
        if (form == SaveForm::Csv && title_) {
            // The Hijri field only as the memo shows it: with the option off
            // the file stays as it always was.
            TimetableDataWriter writer(out, DataFormat::Csv, title_->showHijri);
            writer.timetableBegun(*title_);
            for (const TimetableDay& day : days_) {
                writer.timetableRow(day);
            }
            writer.finish();
        } else {
            out << window_.mPTimes->toPlainText() << '\n';
        }
        // The stream buffers its text, so it is flushed before its status is read and before
        // commit(), which would otherwise put an incomplete file in place.
        out.flush();
        // Written whole or not at all: an unfinished file is discarded and
        // the one it would have replaced stays.
        if (out.status() == QTextStream::Ok && file.commit()) {
            return true;
        }
    }
    messages_.show(ui_texts::saveError.arg(QDir::toNativeSeparators(path), file.errorString()));
    return false;
}

void ReportExport::saveAs() {
    // The slot is public and can be called without the action, so the disabled state is checked
    // here too.
    if (!saveAs_->isEnabled()) {
        return;
    }
    QFileDialog dialog(&window_, ui_texts::saveDialogCaption,
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A timetable goes to a spreadsheet more often than not.
    const bool timetable = holdsTimetable();
    QStringList filters{ui_texts::textFilesFilter};
    if (timetable) {
        // Put first, the CSV filter also supplies the default suffix and the suggested file name
        // below, which are taken from filters.front().
        filters.prepend(ui_texts::csvFilesFilter);
    }
    dialog.setNameFilters(filters);
    const auto suffixFor = [](const QString& filter) {
        return filter == ui_texts::csvFilesFilter ? QStringLiteral("csv") : QStringLiteral("txt");
    };
    dialog.setDefaultSuffix(suffixFor(filters.front()));
    dialog.selectFile(ui_texts::defaultFileBase + QLatin1Char('.') + suffixFor(filters.front()));
    // The lambda holds references to locals, which is sound because the connection ends with the
    // dialog, in this same scope.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, &suffixFor](const QString& filter) {
                dialog.setDefaultSuffix(suffixFor(filter));
            });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    saveTo(path, formOf(path, dialog.selectedNameFilter() == ui_texts::csvFilesFilter, timetable));
}

// A typed suffix is weighed before the filter. With a timetable and the CSV filter chosen,
// "may.TXT" gives Text and "may.dat" gives Csv; without a timetable, "may.csv" gives Text.
ReportExport::SaveForm ReportExport::formOf(const QString& path, bool csvFilterChosen,
                                            bool timetable) {
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0) {
        return SaveForm::Text;
    }
    if (timetable && suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        return SaveForm::Csv;
    }
    return timetable && csvFilterChosen ? SaveForm::Csv : SaveForm::Text;
}

int ReportExport::printTo(QPrinter& printer) {
    const QStringList lines = window_.mPTimes->toPlainText().split(QLatin1Char('\n'));
    // -1 means "no timetable" to the print code, whereas 0 would be a timetable without rows. The
    // count has to match the rows in the memo, since the table is found by it.
    const int rows = holdsTimetable() ? static_cast<int>(days_.size()) : -1;
    const int pages = printReport(printer, lines, rows);
    if (pages == 0) {
        const QString target = printer.outputFileName().isEmpty()
                                   ? printer.printerName()
                                   : QDir::toNativeSeparators(printer.outputFileName());
        messages_.show(ui_texts::printError.arg(target, ui_texts::printerNotReady));
    }
    return pages;
}

void ReportExport::print() {
    if (!print_->isEnabled()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ui_texts::printDocumentName);
    QPrintDialog dialog(&printer, &window_);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    printTo(printer);
}

}  // namespace orvanta

// The class's meta-object code, compiled here rather than on its own, so that
// its Qt headers are parsed once.
#include "moc_report_export.cpp"
