#include "cli/report_command.h"

#include "cli/command_line.h"
#include "cli/stream_views.h"
#include "report/prayer_report.h"
#include "report/timetable_data.h"

#include <optional>

namespace orvanta {

int runReportCommand(const CommandLineSettings& settings, StreamMessages& messages,
                     QTextStream& out, const QLocale& locale, QDate date, const QString& dayCount,
                     OutputForm form) {
    std::optional<TimetableDataWriter> writer;
    if (form != OutputForm::Text) {
        writer.emplace(out, form == OutputForm::Csv ? DataFormat::Csv : DataFormat::Json,
                       settings.showHijriDate());
    }
    StreamReportView main(form == OutputForm::Text ? &out : nullptr, date, dayCount);
    PrayerReport report(main, settings, messages, locale);
    if (writer) {
        report.setTimetableObserver(&*writer);
    }
    report.calculate();
    if (writer) {
        writer->finish();
    }
    out.flush();

    // Also a finished timetable's note on its days without a time counts: a
    // script should learn that some cells are empty.
    return messages.shown() == 0 ? exitDone : exitMessage;
}

} // namespace orvanta
