/*
 * Turns prayer events and fast marks, together with the sound settings, into reminders, their
 * wording and their sound cues. The reminder builders subtract a lead time from a moment and give
 * nothing when the moment is missing or the lead is out of range. PrayerWatch picks among the
 * results by their due time, then passes the chosen one to reminderSummary and reminderTone. A
 * Reminder only points at the event or mark it was built from, so the schedule holding that must
 * outlive it.
 */
#include "alerts/prayer_alerts.h"

#include "alerts/alert_texts.h"
#include "i18n/text_form.h"
#include "settings/congregation.h"

namespace orvanta::alerts {

QString prayerName(const PrayerEvent& e, const SoundSettings& s) {
    if (s.jumuah && e.slot == DhuhrSlot && e.date.dayOfWeek() == Qt::Friday) {
        return texts::jumuahName;
    }
    return e.name;
}

std::optional<SoundSettings::Prayer> prayerOf(Slot slot) {
    switch (slot) {
    case FajrSlot:
        return SoundSettings::Fajr;
    case DhuhrSlot:
        return SoundSettings::Dhuhr;
    case AsrSlot:
        return SoundSettings::Asr;
    case MaghribSlot:
        return SoundSettings::Maghrib;
    case IshaSlot:
        return SoundSettings::Isha;
    // Sunrise ends up here. Callers read the empty result differently: prayerSound stays silent,
    // while reminderTone takes it as having no switch of its own to check.
    default:
        return std::nullopt;
    }
}

std::optional<Reminder> reminderOf(const PrayerEvent& e, const SoundSettings& s) {
    if (!e.exists()) {
        return std::nullopt;
    }
    const int minutes = e.isPrayer() ? s.remindMinutes : s.sunriseMinutes;
    // Zero or less means no reminder, and a lead above the maximum is dropped, not cut down to it.
    if (minutes <= 0 || minutes > SoundSettings::maxRemindMinutes) {
        return std::nullopt;
    }
    // An event at 15:42 with a lead of 10 minutes is due at 15:32. The moment is in UTC, so no
    // change of zone offset disturbs the subtraction.
    return Reminder{&e, e.at.addSecs(-60 * qint64(minutes)), minutes};
}

std::optional<Reminder> congregationReminderOf(const PrayerEvent& e, int minutes) {
    if (!e.congregationAt.isValid() || minutes <= 0 || minutes > maxCongregationReminder) {
        return std::nullopt;
    }
    return Reminder{&e, e.congregationAt.addSecs(-60 * qint64(minutes)), minutes, true};
}

std::optional<Reminder> reminderOf(const FastMark& m, const SoundSettings& s) {
    const int minutes = m.kind == FastMark::SuhurEnds ? s.suhurMinutes : s.iftarMinutes;
    // Both marks exist outside Ramadan too, so the flag has to be tested here.
    if (!m.ramadan || !m.at.isValid() || minutes <= 0 ||
        minutes > SoundSettings::maxRemindMinutes) {
        return std::nullopt;
    }
    return Reminder{nullptr, m.at.addSecs(-60 * qint64(minutes)), minutes, false, &m};
}

namespace {

QString reminderText(const Reminder& r, const SoundSettings& s);

} // namespace

QString reminderSummary(const Reminder& r, const SoundSettings& s) {
    // The digits are converted once, over the finished sentence, so that the count and the time
    // come out alike.
    return textForm().digits(reminderText(r, s));
}

namespace {

QString reminderText(const Reminder& r, const SoundSettings& s) {
    const TextForm& form = textForm();
    // This test must come first: a fast reminder has a null event, which every branch below
    // dereferences.
    if (r.fast) {
        const bool suhur = r.fast->kind == FastMark::SuhurEnds;
        if (r.minutes == 1) {
            return (suhur ? texts::suhurReminderOne : texts::iftarReminderOne)
                .arg(form.time(r.fast->text));
        }
        return (suhur ? texts::suhurReminder : texts::iftarReminder)
            .count(r.minutes)
            .arg(QString::number(r.minutes), form.time(r.fast->text));
    }
    if (r.congregation) {
        // Its time is Jumu'ah's own, so it is named so whatever the sound
        // settings call Friday's Dhuhr.
        const QString name = r.event->slot == DhuhrSlot && r.event->date.dayOfWeek() == Qt::Friday
                                 ? texts::jumuahName
                                 : r.event->name;
        return r.minutes == 1
                   ? texts::congregationReminderOne.arg(name, form.time(r.event->congregationText))
                   : texts::congregationReminder.count(r.minutes).arg(
                         name, QString::number(r.minutes), form.time(r.event->congregationText));
    }
    // Sunrise's wording has no place for a name or a time, only for the minutes.
    if (!r.event->isPrayer()) {
        return r.minutes == 1 ? texts::sunriseReminderOne
                              : texts::sunriseReminder.count(r.minutes).arg(r.minutes);
    }
    const QString name = prayerName(*r.event, s);
    return r.minutes == 1 ? texts::prayerReminderOne.arg(name, form.time(r.event->text))
                          : texts::prayerReminder.count(r.minutes).arg(
                                name, QString::number(r.minutes), form.time(r.event->text));
}

} // namespace

QString fastLine(const FastMark& m, const QString& timeLeft) {
    return (m.kind == FastMark::SuhurEnds ? texts::traySuhurEnds : texts::trayIftar).arg(timeLeft);
}

std::optional<SoundCue> prayerSound(const PrayerEvent& e, const SoundSettings& s) {
    const std::optional<SoundSettings::Prayer> p = prayerOf(e.slot);
    // The test of p must precede the lookup, since *p on an empty optional is undefined.
    if (!s.soundOn || !p || !s.prayerOn[*p]) {
        return std::nullopt;
    }
    return SoundCue{SoundCue::PrayerSound, e.slot, s.fileFor(*p), s.volume};
}

std::optional<SoundCue> reminderTone(const Reminder& r, const SoundSettings& s) {
    if (!s.soundOn || !s.reminderTone) {
        return std::nullopt;
    }
    // With no event to take a slot from, the mark's kind supplies it: Fajr for the end of Suhur,
    // Maghrib for Iftar.
    if (r.fast) {
        // The fast is no prayer: its tone follows the sound as a whole.
        return SoundCue{SoundCue::ReminderTone,
                        r.fast->kind == FastMark::SuhurEnds ? FajrSlot : MaghribSlot, QString(),
                        s.volume};
    }
    // A prayer switched off silences its reminders' tones as well, its congregation's included;
    // sunrise passes with only the two general switches checked.
    if (const std::optional<SoundSettings::Prayer> p = prayerOf(r.event->slot);
        p && !s.prayerOn[*p]) {
        return std::nullopt;
    }
    return SoundCue{SoundCue::ReminderTone, r.event->slot, QString(), s.volume};
}

}  // namespace orvanta::alerts
