#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "report/prayer_report.h"

class QAction;
class QPoint;
class QPrinter;

namespace orvanta {

class Messages;
class MainWindow;

// "Save As..." (Ctrl+S) and "Print..." (Ctrl+P) for the main window's memo,
// in its context menu beside Copy and Select All. Follows the report as its
// timetable observer and keeps the days of the timetable the memo shows, so
// that a timetable saves as CSV through the same writer as the command line.
class ReportExport : public QObject, public TimetableObserver {
    Q_OBJECT
public:
    enum class SaveForm {
        Text,  // the memo's text as shown, with a final line end
        Csv,   // a timetable's days, one row a day
    };

    ReportExport(MainWindow& window, Messages& messages);

    QAction* saveAsAction() const { return saveAs_; }
    QAction* printAction() const { return print_; }

    // Whether the memo shows a timetable, which can be saved as CSV.
    bool holdsTimetable() const { return title_.has_value(); }

    // The work behind the dialogs. A failure shows a message naming the file
    // and the reason, and leaves no file and no part of one behind (an
    // earlier file of that name stays as it was).
    bool saveTo(const QString& path, SaveForm form);

    // The form a file is saved in: the extension the user typed when it is
    // one of those offered (".csv" only for a timetable), else the filter
    // chosen.
    static SaveForm formOf(const QString& path, bool csvFilterChosen, bool timetable);
    // Returns the number of pages printed, 0 after a failure's message.
    int printTo(QPrinter& printer);

    void reportCleared() override;
    void timetableBegun(const TimetableTitle& title) override;
    void timetableRow(const TimetableDay& day) override;

public slots:
    void saveAs();
    void print();

private:
    void showContextMenu(const QPoint& position);
    void updateActions();

    MainWindow& window_;
    Messages& messages_;
    QAction* saveAs_;
    QAction* print_;
    std::optional<TimetableTitle> title_;
    std::vector<TimetableDay> days_;
};

}  // namespace orvanta
