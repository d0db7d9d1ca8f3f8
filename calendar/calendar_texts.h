#pragma once

#include <QString>
#include <QStringList>

// The calendar's texts, shared by the code and its tests.
namespace orvanta::texts {

// "Summer Time" with a zone text that names no zone: %1 the text.
inline const QString zoneUnknown =
    QStringLiteral("The time zone \"%1\" is not known. Choose one from the list.");
inline const QString zoneMissing =
    QStringLiteral("Summer Time needs a time zone. Choose one from the list.");

// The Hijri months, Muharram to Dhu al-Hijjah, in English transliteration and
// in Arabic.
inline const QStringList hijriMonths{
    QStringLiteral("Muharram"),      QStringLiteral("Safar"),
    QStringLiteral("Rabi al-Awwal"), QStringLiteral("Rabi al-Thani"),
    QStringLiteral("Jumada al-Ula"), QStringLiteral("Jumada al-Akhirah"),
    QStringLiteral("Rajab"),         QStringLiteral("Shaban"),
    QStringLiteral("Ramadan"),       QStringLiteral("Shawwal"),
    QStringLiteral("Dhu al-Qadah"),  QStringLiteral("Dhu al-Hijjah"),
};
inline const QStringList hijriMonthsArabic{
    QStringLiteral("محرم"),       QStringLiteral("صفر"),          QStringLiteral("ربيع الأول"),
    QStringLiteral("ربيع الآخر"), QStringLiteral("جمادى الأولى"), QStringLiteral("جمادى الآخرة"),
    QStringLiteral("رجب"),        QStringLiteral("شعبان"),        QStringLiteral("رمضان"),
    QStringLiteral("شوال"),       QStringLiteral("ذو القعدة"),    QStringLiteral("ذو الحجة"),
};

} // namespace orvanta::texts
