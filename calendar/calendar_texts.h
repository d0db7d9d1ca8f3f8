#pragma once

#include "i18n/tr_text.h"

#include <QString>
#include <QStringList>

// The calendar's texts, shared by the code and its tests.
namespace orvanta::texts {

// "Summer Time" with a zone text that names no zone: %1 the text.
inline constexpr TrText zoneUnknown =
    ORVANTA_TR("Calendar", "The time zone \"%1\" is not known. Choose one from the list.");
inline constexpr TrText zoneMissing =
    ORVANTA_TR("Calendar", "Summer Time needs a time zone. Choose one from the list.");

// The Hijri months, Muharram to Dhu al-Hijjah, in English transliteration and
// in Arabic.
inline constexpr std::array<TrText, 12> hijriMonths{
    ORVANTA_TR("Calendar", "Muharram"),      ORVANTA_TR("Calendar", "Safar"),
    ORVANTA_TR("Calendar", "Rabi al-Awwal"), ORVANTA_TR("Calendar", "Rabi al-Thani"),
    ORVANTA_TR("Calendar", "Jumada al-Ula"), ORVANTA_TR("Calendar", "Jumada al-Akhirah"),
    ORVANTA_TR("Calendar", "Rajab"),         ORVANTA_TR("Calendar", "Shaban"),
    ORVANTA_TR("Calendar", "Ramadan"),       ORVANTA_TR("Calendar", "Shawwal"),
    ORVANTA_TR("Calendar", "Dhu al-Qadah"),  ORVANTA_TR("Calendar", "Dhu al-Hijjah"),
};
inline const QStringList hijriMonthsArabic{
    QStringLiteral("محرم"),       QStringLiteral("صفر"),          QStringLiteral("ربيع الأول"),
    QStringLiteral("ربيع الآخر"), QStringLiteral("جمادى الأولى"), QStringLiteral("جمادى الآخرة"),
    QStringLiteral("رجب"),        QStringLiteral("شعبان"),        QStringLiteral("رمضان"),
    QStringLiteral("شوال"),       QStringLiteral("ذو القعدة"),    QStringLiteral("ذو الحجة"),
};

} // namespace orvanta::texts
