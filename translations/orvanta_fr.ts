<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Alerts</name>
    <message>
        <source>Next: %1 %2, in %3</source>
        <translation>Prochaine&#xa0;: %1 %2, dans %3</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>No prayer time in the coming day</source>
        <translation>Aucune heure de prière dans la journée à venir</translation>
    </message>
    <message>
        <source>The prayer times cannot be computed with the current settings.
%1</source>
        <translation>Les heures de prière ne peuvent pas être calculées avec les paramètres actuels.
%1</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>Joumou’a</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 dans %2 minute (%3)</numerusform>
            <numerusform>%1 dans %2 minutes (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 minute (%2)</source>
        <translation>%1 dans 1 minute (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 congregation in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1&#xa0;: iqama dans %2 minute (%3)</numerusform>
            <numerusform>%1&#xa0;: iqama dans %2 minutes (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 congregation in 1 minute (%2)</source>
        <translation>%1&#xa0;: iqama dans 1 minute (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Sunrise in %1 minutes: Fajr time ends</source>
        <translation>
            <numerusform>Lever du soleil dans %1 minute&#xa0;: fin du temps de Fajr</numerusform>
            <numerusform>Lever du soleil dans %1 minutes&#xa0;: fin du temps de Fajr</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunrise in 1 minute: Fajr time ends</source>
        <translation>Lever du soleil dans 1 minute&#xa0;: fin du temps de Fajr</translation>
    </message>
    <message numerus="yes">
        <source>Suhur ends in %1 minutes (%2)</source>
        <translation>
            <numerusform>Fin du sahour dans %1 minute (%2)</numerusform>
            <numerusform>Fin du sahour dans %1 minutes (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Suhur ends in 1 minute (%1)</source>
        <translation>Fin du sahour dans 1 minute (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Iftar in %1 minutes (%2)</source>
        <translation>
            <numerusform>Iftar dans %1 minute (%2)</numerusform>
            <numerusform>Iftar dans %1 minutes (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Iftar in 1 minute (%1)</source>
        <translation>Iftar dans 1 minute (%1)</translation>
    </message>
    <message>
        <source>Suhur ends in %1</source>
        <translation>Fin du sahour dans %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <translation>Iftar dans %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Maintenant&#xa0;: %1</translation>
    </message>
    <message>
        <source>Now: after sunrise</source>
        <translation>Maintenant&#xa0;: après le lever du soleil</translation>
    </message>
    <message>
        <source>Now: no prayer time</source>
        <translation>Maintenant&#xa0;: hors temps de prière</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Prochaine&#xa0;: %1 %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>The time zone &quot;%1&quot; is not known. Choose one from the list.</source>
        <translation>Le fuseau horaire «&#xa0;%1&#xa0;» est inconnu. Choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone. Choose one from the list.</source>
        <translation>L&apos;option «&#xa0;Heure d&apos;été&#xa0;» nécessite un fuseau horaire. Choisissez-en un dans la liste.</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>Mouharram</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rabi al-Awwal</source>
        <translation>Rabia al-Awal</translation>
    </message>
    <message>
        <source>Rabi al-Thani</source>
        <translation>Rabia ath-Thani</translation>
    </message>
    <message>
        <source>Jumada al-Ula</source>
        <translation>Joumada al-Oula</translation>
    </message>
    <message>
        <source>Jumada al-Akhirah</source>
        <translation>Joumada al-Akhira</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Rajab</translation>
    </message>
    <message>
        <source>Shaban</source>
        <translation>Chaabane</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>Chawwal</translation>
    </message>
    <message>
        <source>Dhu al-Qadah</source>
        <translation>Dhou al-Qi’da</translation>
    </message>
    <message>
        <source>Dhu al-Hijjah</source>
        <translation>Dhou al-Hijja</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prayer times without the windows. &quot;orvanta report&quot; prints the single-day report and &quot;orvanta timetable N&quot; a timetable of N days, each exactly as the main window shows it for the same settings; &quot;orvanta month YYYY-MM&quot; the timetable of a month, also as a PDF to pin up; &quot;orvanta qibla&quot; the direction of the Kaaba from the place. Every option holds the text its control in the settings window would hold, and starts from that control&apos;s start value. Numbers are read in the number form of --locale. Without arguments, orvanta opens its windows.

Exit status: 0 done; 1 a message of the program on standard error (what was printed before it stays printed); 2 a wrong option or value, with nothing printed.</source>
        <translation>Les horaires de prière sans les fenêtres. &quot;orvanta report&quot; affiche le rapport d&apos;un jour et &quot;orvanta timetable N&quot; un tableau horaire de N jours, chacun exactement comme la fenêtre principale l&apos;affiche avec les mêmes paramètres&#xa0;; &quot;orvanta month YYYY-MM&quot; le tableau horaire d&apos;un mois, aussi en PDF à afficher au mur&#xa0;; &quot;orvanta qibla&quot; la direction de la Kaaba depuis le lieu. Chaque option contient le texte que contiendrait son contrôle dans la fenêtre des paramètres, et part de la valeur initiale de ce contrôle. Les nombres sont lus dans le format numérique de --locale. Sans arguments, orvanta ouvre ses fenêtres.

Code de sortie&#xa0;: 0 terminé&#xa0;; 1 un message du programme sur la sortie d&apos;erreur standard (ce qui a été affiché avant reste affiché)&#xa0;; 2 une option ou une valeur erronée, sans rien afficher.</translation>
    </message>
    <message>
        <source>command</source>
        <translation>commande</translation>
    </message>
    <message>
        <source>report: the single-day report. timetable N: N days from --date. places TEXT: the places of world.db whose city holds TEXT (&quot;City, Country&quot; also narrows the country), one a line, as --place takes them, the first 50 unless --all is given. month YYYY-MM: the days of that month (and of the next ones with --months) as a timetable of those days writes them, or with --format pdf a page a month. qibla: the Qibla&apos;s bearing and distance from the place.</source>
        <translation>report&#xa0;: le rapport d&apos;un jour. timetable N&#xa0;: N jours à partir de --date. places TEXT&#xa0;: les lieux de world.db dont la ville contient TEXT (&quot;Ville, Pays&quot; restreint aussi au pays), un par ligne, sous la forme que prend --place, les 50 premiers sauf si --all est donné. month YYYY-MM&#xa0;: les jours de ce mois (et des suivants avec --months) tels qu&apos;un tableau horaire de ces jours les écrit, ou avec --format pdf une page par mois. qibla&#xa0;: la direction (azimut) et la distance de la Qibla depuis le lieu.</translation>
    </message>
    <message>
        <source>report|timetable N|month YYYY-MM|places TEXT|qibla</source>
        <translation>report|timetable N|month YYYY-MM|places TEXT|qibla</translation>
    </message>
    <message>
        <source>The date of the report or the first day of the timetable. Default: today.</source>
        <translation>La date du rapport ou le premier jour du tableau horaire. Par défaut&#xa0;: aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Latitude in degrees, north positive (Latitude). Default: 29.0825.</source>
        <translation>Latitude en degrés, positive au nord (Latitude). Par défaut&#xa0;: 29.0825.</translation>
    </message>
    <message>
        <source>Longitude in degrees, east positive (Longitude). Default: 48.130278.</source>
        <translation>Longitude en degrés, positive à l&apos;est (Longitude). Par défaut&#xa0;: 48.130278.</translation>
    </message>
    <message>
        <source>Elevation of the place in metres, -500 to 9000 (Elevation (m)); the &quot;Morocco&quot; method takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place the place&apos;s elevation.</source>
        <translation>Altitude du lieu en mètres, de -500 à 9000 (Altitude (m))&#xa0;; la méthode «&#xa0;Morocco&#xa0;» prend le lever du soleil, le coucher du soleil et le Maghrib à l&apos;horizon vu depuis cette altitude. Par défaut&#xa0;: 0, ou avec --place l&apos;altitude du lieu.</translation>
    </message>
    <message>
        <source>Tick &quot;Correct Sunrise, Sunset and Maghrib for elevation&quot;: every method takes them at the horizon seen from --elevation.</source>
        <translation>Cocher «&#xa0;Corriger lever, coucher du soleil et Maghrib selon l&apos;altitude&#xa0;»&#xa0;: toutes les méthodes les prennent à l&apos;horizon vu depuis --elevation.</translation>
    </message>
    <message>
        <source>Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone from the place&apos;s longitude.</source>
        <translation>Fuseau horaire en heures à l&apos;est d&apos;UTC (Fuseau horaire). Par défaut&#xa0;: 3.0, ou avec --place le fuseau horaire déduit de la longitude du lieu.</translation>
    </message>
    <message>
        <source>method</source>
        <translation>méthode</translation>
    </message>
    <message>
        <source>Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the six parameter options); an authority&apos;s: gulf (Gulf Region), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings window&apos;s list. Default: kuwait.</source>
        <translation>Méthode de calcul&#xa0;: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait ou custom (les six options de paramètres)&#xa0;; celle d&apos;une autorité&#xa0;: gulf (région du Golfe), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaisie), kemenag (Indonésie), diyanet (Turquie), tehran (Institut de géophysique), jafari (chiite duodécimain, Qom), uoif (France), russia, tunisia, algeria, morocco ou jordan&#xa0;; makkah-ramadan (Umm al-Qura avec Icha à 120 minutes pendant le Ramadan, selon la date hégirienne et --hijri-correction)&#xa0;; ou un élément de la liste de la fenêtre des paramètres. Par défaut&#xa0;: kuwait.</translation>
    </message>
    <message>
        <source>time=minutes,...</source>
        <translation>time=minutes,...</translation>
    </message>
    <message>
        <source>Whole minutes added to times on top of the method&apos;s, from -59 to 59: fajr, sunrise, dhuhr, asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.</source>
        <translation>Minutes entières ajoutées aux heures en plus de celles de la méthode, de -59 à 59&#xa0;: fajr, sunrise, dhuhr, asr, maghrib et isha, p. ex. fajr=2,isha=-1. Par défaut&#xa0;: aucune.</translation>
    </message>
    <message>
        <source>--adjust: &quot;%1&quot; is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.</source>
        <translation>--adjust&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas une liste de time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha&#xa0;; chacun une seule fois&#xa0;; minutes entières de -59 à 59), p. ex. fajr=2,isha=-1.</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>règle</translation>
    </message>
    <message>
        <source>Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: shafii.</source>
        <translation>Méthode juridique pour Asr&#xa0;: shafii (Chaféite (standard)) ou hanafi. Par défaut&#xa0;: shafii.</translation>
    </message>
    <message>
        <source>Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.</source>
        <translation>Méthode d&apos;ajustement pour les hautes latitudes&#xa0;: none (Aucun ajustement), midnight (Milieu de la nuit), seventh (Septième de la nuit) ou angle (Angle/60e de la nuit). Par défaut&#xa0;: none.</translation>
    </message>
    <message>
        <source>The city named in the title. Default: Al-Fahaheel.</source>
        <translation>La ville nommée dans le titre. Par défaut&#xa0;: Al-Fahaheel.</translation>
    </message>
    <message>
        <source>The country named in the title. Default: Kuwait.</source>
        <translation>Le pays nommé dans le titre. Par défaut&#xa0;: Koweït.</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.</source>
        <translation>Minutes après le zénith (Zawal) pour Dhouhr, avec toutes les méthodes. Par défaut&#xa0;: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle is empty (&apos;&apos;). Default: 1.0.</source>
        <translation>Paramètres personnalisés&#xa0;: minutes après le coucher du soleil pour Maghrib, utilisées quand --maghrib-angle est vide (&apos;&apos;). Par défaut&#xa0;: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (&apos;&apos;). Default: 1.0; makkah sets 90.0.</source>
        <translation>Paramètres personnalisés&#xa0;: minutes après Maghrib pour Icha, utilisées quand --isha-angle est vide (&apos;&apos;). Par défaut&#xa0;: 1.0&#xa0;; makkah fixe 90.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Fajr. Default: 12.0.</source>
        <translation>Paramètres personnalisés&#xa0;: angle pour Fajr. Par défaut&#xa0;: 12.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Maghrib; empty (&apos;&apos;) leaves Maghrib at --maghrib-minutes, as an empty edit does in the window. Default: 1.0.</source>
        <translation>Paramètres personnalisés&#xa0;: angle pour Maghrib&#xa0;; vide (&apos;&apos;) laisse Maghrib à --maghrib-minutes, comme un champ vide dans la fenêtre. Par défaut&#xa0;: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Isha; empty (&apos;&apos;) leaves Isha at --isha-minutes, as an empty edit does in the window. Default: 17.5.</source>
        <translation>Paramètres personnalisés&#xa0;: angle pour Icha&#xa0;; vide (&apos;&apos;) laisse Icha à --isha-minutes, comme un champ vide dans la fenêtre. Par défaut&#xa0;: 17.5.</translation>
    </message>
    <message>
        <source>Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.</source>
        <translation>Décocher «&#xa0;Arrondir le fuseau&#xa0;»&#xa0;: le fuseau horaire que --place déduit garde sa fraction d&apos;heure.</translation>
    </message>
    <message>
        <source>Tick Summer Time: each date takes its clock offset, summer time included, from the time zone of --zone, else of --place, else of this computer; --tz is then not read.</source>
        <translation>Cocher «&#xa0;Heure d&apos;été&#xa0;»&#xa0;: chaque date prend son décalage horaire, heure d&apos;été comprise, dans le fuseau de --zone, sinon de --place, sinon de cet ordinateur&#xa0;; --tz n&apos;est alors pas lu.</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>zone</translation>
    </message>
    <message>
        <source>The place&apos;s time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the zone of --place, else this computer&apos;s.</source>
        <translation>Le fuseau horaire du lieu, un identifiant IANA comme Europe/Oslo&#xa0;; implique --summer-time. Par défaut&#xa0;: le fuseau de --place, sinon celui de cet ordinateur.</translation>
    </message>
    <message>
        <source>City, Country</source>
        <translation>Ville, Pays</translation>
    </message>
    <message>
        <source>A place of world.db, split at its last comma into city and country (a city may hold commas, a country does not); the country also by its ISO code (GB) or common English name (United Kingdom). Sets the city, country, latitude and longitude as the settings window&apos;s city grid shows them, the place&apos;s elevation, the place&apos;s zone for --summer-time and, without --tz, the time zone from the longitude, as a double click on the grid does. --city, --country, --lat, --lon, --elevation and --zone given as well win.</source>
        <translation>Un lieu de world.db, coupé à sa dernière virgule en ville et pays (une ville peut contenir des virgules, un pays non)&#xa0;; le pays aussi par son code ISO (GB) ou son nom anglais courant (United Kingdom). Fixe la ville, le pays, la latitude et la longitude tels que la grille des villes de la fenêtre des paramètres les affiche, l&apos;altitude du lieu, le fuseau du lieu pour --summer-time et, sans --tz, le fuseau horaire déduit de la longitude, comme le fait un double-clic dans la grille. --city, --country, --lat, --lon, --elevation et --zone donnés en plus l&apos;emportent.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. Default: the user&apos;s.</source>
        <translation>Paramètres régionaux des nombres lus et des dates et heures écrites, comme en_GB, de_DE ou C. Par défaut&#xa0;: ceux de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>text: the memo&apos;s text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) where a day has no such time, then the city, country, latitude, longitude and time zone. The second field, Hijri, is the day&apos;s Hijri date as YYYY-MM-DD in Hijri numbers (with --hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, each prayer&apos;s congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, with --output): a page a month, the table a mosque pins up. Default: text.</source>
        <translation>text&#xa0;: le texte du mémo. csv ou json&#xa0;: une ligne (un objet) par jour avec la date (YYYY-MM-DD), N.T., C.T., Fajr, lever du soleil, Dhouhr, Asr, coucher du soleil, Maghrib, Icha et minuit au format HH:MM, vide (null) quand un jour n&apos;a pas cette heure, puis la ville, le pays, la latitude, la longitude et le fuseau horaire. Le deuxième champ, Hégire, est la date hégirienne du jour en YYYY-MM-DD en chiffres hégiriens (avec --hijri-correction). Avec --imsak, Imsak suit les champs de date, avant N.T. Avec --iqama, l&apos;iqama de chaque prière suit son heure (FajrIqama ... IshaIqama). pdf (month seulement, avec --output)&#xa0;: une page par mois, le tableau qu&apos;une mosquée affiche au mur. Par défaut&#xa0;: text.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>month: this many months from the one given, a page each in a PDF. Default: 1.</source>
        <translation>month&#xa0;: ce nombre de mois à partir de celui donné, une page chacun dans un PDF. Par défaut&#xa0;: 1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>month --format pdf: the PDF file to write.</source>
        <translation>month --format pdf&#xa0;: le fichier PDF à écrire.</translation>
    </message>
    <message>
        <source>Tick Show Hijri Date: the text&apos;s title names the Hijri date after the date, and a timetable has a Hijri column after the date.</source>
        <translation>Cocher «&#xa0;Afficher la date hégirienne&#xa0;»&#xa0;: le titre du texte indique la date hégirienne après la date, et un tableau horaire a une colonne Hégire après la date.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.</source>
        <translation>Correction de la date hégirienne&#xa0;: jours ajoutés à la date Umm al-Qura, de -2 à 2. Par défaut&#xa0;: 0.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an Imsak row above Fajr, a timetable an Imsak column after the date columns.</source>
        <translation>Cocher «&#xa0;Afficher l&apos;Imsak&#xa0;», avec l&apos;Imsak ce nombre de minutes avant Fajr, de 0 à 30&#xa0;: le rapport a une ligne Imsak au-dessus de Fajr, un tableau horaire une colonne Imsak après les colonnes de date.</translation>
    </message>
    <message>
        <source>prayer=minutes|HH:MM,...</source>
        <translation>prayer=minutes|HH:MM,...</translation>
    </message>
    <message>
        <source>Tick Show Congregation Times: a timetable has each prayer&apos;s congregation (iqama) after its time, Friday&apos;s Dhuhr at Jumu&apos;ah&apos;s. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the call is the call&apos;s own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</source>
        <translation>Cocher «&#xa0;Afficher les heures d&apos;iqama&#xa0;»&#xa0;: un tableau horaire a l&apos;iqama de chaque prière après son heure, celle de Joumou’a pour le Dhouhr du vendredi. Par prière (fajr, dhuhr, asr, maghrib, isha, jumuah), des minutes entières après l&apos;adhan, de 0 à 120, ou une heure fixe HH:MM (une heure antérieure à l&apos;adhan donne l&apos;heure de l&apos;adhan elle-même), p. ex. fajr=20,jumuah=13:30&#xa0;; une liste vide les garde toutes. Par défaut pour chacune&#xa0;: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</translation>
    </message>
    <message>
        <source> (orvanta --help lists the options)</source>
        <translation> (orvanta --help liste les options)</translation>
    </message>
    <message>
        <source>give a command: report, timetable N, month YYYY-MM or qibla</source>
        <translation>indiquez une commande&#xa0;: report, timetable N, month YYYY-MM ou qibla</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: the commands are report, timetable N, month YYYY-MM, places TEXT and qibla</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»&#xa0;: les commandes sont report, timetable N, month YYYY-MM, places TEXT et qibla</translation>
    </message>
    <message>
        <source>timetable needs a number of days, as in: orvanta timetable 30</source>
        <translation>timetable nécessite un nombre de jours, comme dans&#xa0;: orvanta timetable 30</translation>
    </message>
    <message>
        <source>the number of days &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>le nombre de jours «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de 1 à %2</translation>
    </message>
    <message>
        <source>a timetable of %1 days from %2 would run past %3, the last date there is</source>
        <translation>un tableau horaire de %1 jours à partir du %2 dépasserait le %3, la dernière date possible</translation>
    </message>
    <message>
        <source>month needs a month written YYYY-MM, as in: orvanta month 2027-02</source>
        <translation>month nécessite un mois écrit YYYY-MM, comme dans&#xa0;: orvanta month 2027-02</translation>
    </message>
    <message>
        <source>the month &apos;%1&apos; is not a month written YYYY-MM from %2 to %3</source>
        <translation>le mois «&#xa0;%1&#xa0;» n&apos;est pas un mois écrit YYYY-MM de %2 à %3</translation>
    </message>
    <message>
        <source>--months &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>--months «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de 1 à %2</translation>
    </message>
    <message>
        <source>%1 months from %2 would run past %3, the last month there is</source>
        <translation>%1 mois à partir de %2 dépasseraient %3, le dernier mois possible</translation>
    </message>
    <message>
        <source>%1 is for month only: drop it</source>
        <translation>%1 ne sert qu&apos;avec month&#xa0;: retirez-le</translation>
    </message>
    <message>
        <source>month takes its month as YYYY-MM, not --date: drop --date</source>
        <translation>month prend son mois sous la forme YYYY-MM, pas --date&#xa0;: retirez --date</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE: a PDF is not written to the terminal</source>
        <translation>--format pdf nécessite --output FILE&#xa0;: un PDF ne s&apos;écrit pas dans le terminal</translation>
    </message>
    <message>
        <source>--output is for --format pdf only: the other forms go to standard output</source>
        <translation>--output ne sert qu&apos;avec --format pdf&#xa0;: les autres formats vont sur la sortie standard</translation>
    </message>
    <message>
        <source>the PDF could not be drawn: no graphics were started for it</source>
        <translation>le PDF n&apos;a pas pu être dessiné&#xa0;: aucun affichage graphique n&apos;a été lancé pour lui</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos; is not a date written YYYY-MM-DD from %2 to %3</source>
        <translation>--date «&#xa0;%1&#xa0;» n&apos;est pas une date écrite YYYY-MM-DD du %2 au %3</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is none of: %3</source>
        <translation>%1 «&#xa0;%2&#xa0;» ne fait pas partie de&#xa0;: %3</translation>
    </message>
    <message>
        <source>--hijri-correction &apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>--hijri-correction «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de %2 à %3</translation>
    </message>
    <message>
        <source>--imsak &apos;%1&apos; is not a whole number of minutes from %2 to %3</source>
        <translation>--imsak «&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de minutes de %2 à %3</translation>
    </message>
    <message>
        <source>--iqama: &quot;%1&quot; is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. fajr=20,jumuah=13:30.</source>
        <translation>--iqama&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas de la forme prayer=minutes ou prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha ou jumuah, chacun une seule fois&#xa0;; minutes entières de 0 à 120, heure de 00:00 à 23:59), p. ex. fajr=20,jumuah=13:30.</translation>
    </message>
    <message>
        <source>qibla is written as text only: drop --format</source>
        <translation>qibla s&apos;écrit en texte seulement&#xa0;: retirez --format</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not the name of a locale, such as en_GB or de_DE</source>
        <translation>--locale «&#xa0;%1&#xa0;» n&apos;est pas le nom de paramètres régionaux, comme en_GB ou de_DE</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; is not written &quot;City, Country&quot;</source>
        <translation>--place «&#xa0;%1&#xa0;» n&apos;est pas écrit sous la forme &quot;Ville, Pays&quot;</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches no place in %2</source>
        <translation>--place «&#xa0;%1&#xa0;» ne correspond à aucun lieu de %2</translation>
    </message>
    <message>
        <source> (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)</source>
        <translation> (%1 ligne(s) de ce nom écartée(s)&#xa0;: leur latitude ou leur longitude n&apos;est pas un nombre valable sur Terre)</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches %2 places in %3; give --city, --lat and --lon of one of them:</source>
        <translation>--place «&#xa0;%1&#xa0;» correspond à %2 lieux de %3&#xa0;; indiquez --city, --lat et --lon de l&apos;un d&apos;eux&#xa0;:</translation>
    </message>
    <message>
        <source>; did you mean: %1</source>
        <translation>; vouliez-vous dire&#xa0;: %1</translation>
    </message>
    <message>
        <source>places needs a part of a name, as in: orvanta places london</source>
        <translation>places nécessite une partie d&apos;un nom, comme dans&#xa0;: orvanta places london</translation>
    </message>
    <message>
        <source>places &apos;%1&apos; matches no place in %2</source>
        <translation>places «&#xa0;%1&#xa0;» ne correspond à aucun lieu de %2</translation>
    </message>
    <message>
        <source>... and %1 more: give more of the name, or &quot;City, Country&quot; to narrow it to a country, or --all to list them all</source>
        <translation>... et %1 de plus&#xa0;: donnez davantage du nom, ou &quot;Ville, Pays&quot; pour restreindre à un pays, ou --all pour tous les lister</translation>
    </message>
    <message>
        <source>places: list every match, not only the first 50.</source>
        <translation>places&#xa0;: lister toutes les correspondances, pas seulement les 50 premières.</translation>
    </message>
    <message>
        <source>places does not use %1: drop it</source>
        <translation>places n&apos;utilise pas %1&#xa0;: retirez-le</translation>
    </message>
    <message>
        <source>--all is for places only: drop it</source>
        <translation>--all ne sert qu&apos;avec places&#xa0;: retirez-le</translation>
    </message>
    <message>
        <source>places needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>places nécessite world.db, qui n&apos;est ni dans le dossier de travail, ni à côté du programme, ni dans son dossier de données (share/orvanta).</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number in the form of --locale, such as 15 or 17.5</source>
        <translation>%1 «&#xa0;%2&#xa0;» n&apos;est pas un nombre au format de --locale, comme 15 ou 17.5</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not known; orvanta --list-zones lists the ids this computer knows</source>
        <translation>le fuseau horaire «&#xa0;%1&#xa0;» est inconnu&#xa0;; orvanta --list-zones liste les identifiants que cet ordinateur connaît</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists the ids)</source>
        <translation>l&apos;heure d&apos;été nécessite un fuseau horaire&#xa0;: indiquez --zone, comme Europe/Oslo (orvanta --list-zones liste les identifiants)</translation>
    </message>
    <message>
        <source>Print the time-zone ids that --zone takes, one a line, and exit.</source>
        <translation>Afficher les identifiants de fuseau horaire acceptés par --zone, un par ligne, puis quitter.</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); add --summer-time to use them.</source>
        <translation>Les horloges de %1 indiquent %2 le %3 (%4)&#xa0;; ajoutez --summer-time pour les utiliser.</translation>
    </message>
    <message>
        <source>%1 is not used by %2</source>
        <translation>%1 n&apos;est pas utilisé par %2</translation>
    </message>
    <message>
        <source>%1 is not used by %2 while %3 holds an angle; give %3 &apos;&apos; to use the minutes</source>
        <translation>%1 n&apos;est pas utilisé par %2 tant que %3 contient un angle&#xa0;; donnez %3 &apos;&apos; pour utiliser les minutes</translation>
    </message>
    <message>
        <source>there is no display to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>aucun écran n&apos;est disponible pour ouvrir les fenêtres&#xa0;; indiquez une commande pour afficher les horaires ici, comme&#xa0;: orvanta report (orvanta --help liste les options)</translation>
    </message>
    <message>
        <source>cannot open the display %1 to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>impossible d&apos;ouvrir l&apos;affichage %1 pour y ouvrir les fenêtres&#xa0;; indiquez une commande pour afficher les horaires ici, comme&#xa0;: orvanta report (orvanta --help liste les options)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>impossible d&apos;écrire la sortie&#xa0;: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erreur d&apos;écriture</translation>
    </message>
    <message>
        <source>--place needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>--place nécessite world.db, qui n&apos;est ni dans le dossier de travail, ni à côté du programme, ni dans son dossier de données (share/orvanta).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, fr or ms. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. CSV and JSON keep English names.</source>
        <translation>La langue de l&apos;aide, des messages et du rapport texte&#xa0;: en, ar, id, ur, tr, bn, fa, fr ou ms. Par défaut&#xa0;: celle de l&apos;environnement (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), sinon l&apos;anglais. CSV et JSON gardent les noms anglais.</translation>
    </message>
    <message>
        <source>The language &apos;%1&apos; is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.</source>
        <translation>La langue «&#xa0;%1&#xa0;» est inconnue&#xa0;: utilisez en, ar, id, ur, tr, bn, fa, fr ou ms.</translation>
    </message>
    <message>
        <source>The digits of the text report and the month&apos;s PDF: own (the language&apos;s, the default) or latin (0-9). CSV and JSON always write 0-9.</source>
        <translation>Les chiffres du rapport texte et du PDF du mois&#xa0;: own (ceux de la langue, par défaut) ou latin (0-9). CSV et JSON écrivent toujours 0-9.</translation>
    </message>
    <message>
        <source>The clock of the times of the text report and the month&apos;s PDF: 24 (the default) or 12, with the language&apos;s AM and PM. CSV and JSON always write the 24-hour clock.</source>
        <translation>L&apos;horloge des heures du rapport texte et du PDF du mois&#xa0;: 24 (par défaut) ou 12, avec le AM et le PM de la langue. CSV et JSON écrivent toujours sur 24&#xa0;heures.</translation>
    </message>
</context>
<context>
    <name>Geolocation</name>
    <message>
        <source>JSON Error (0)
Unable to read data from JSON!
</source>
        <translation>Erreur JSON (0)
Impossible de lire les données JSON&#xa0;!
</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>Afficher la fiche du lieu</translation>
    </message>
    <message>
        <source>in the file %1, in the section [geolocation], the line %2=%3</source>
        <translation>dans le fichier %1, section [geolocation], la ligne %2=%3</translation>
    </message>
    <message>
        <source>in the registry key %1, under geolocation, the string value %2 set to %3</source>
        <translation>dans la clé de registre %1, sous geolocation, la valeur de chaîne %2 définie à %3</translation>
    </message>
    <message>
        <source>Location detection needs an access key for the IP-geolocation service, and none is set.
Put %1, then press &quot;Detect Location&quot; again.</source>
        <translation>La détection du lieu nécessite une clé d&apos;accès au service de géolocalisation par IP, et aucune n&apos;est définie.
Ajoutez %1, puis appuyez de nouveau sur «&#xa0;Détecter le lieu&#xa0;».</translation>
    </message>
    <message>
        <source>Location detection failed: the service refused the request (code %1).
%2</source>
        <translation>Échec de la détection du lieu&#xa0;: le service a refusé la requête (code %1).
%2</translation>
    </message>
    <message>
        <source>
The plan of this access key allows only plain HTTP. To use it, put %1 (the access key then travels unencrypted).</source>
        <translation>
L&apos;abonnement de cette clé d&apos;accès n&apos;autorise que le HTTP simple. Pour l&apos;utiliser, ajoutez %1 (la clé d&apos;accès circule alors sans chiffrement).</translation>
    </message>
    <message>
        <source>Location detection failed: the service gave no position for this address.
The settings, the city grid and the location card are unchanged.</source>
        <translation>Échec de la détection du lieu&#xa0;: le service n&apos;a donné aucune position pour cette adresse.
Les paramètres, la grille des villes et la fiche du lieu sont inchangés.</translation>
    </message>
    <message>
        <source>Location detection failed: %1</source>
        <translation>Échec de la détection du lieu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The country flag could not be loaded: %1</source>
        <translation>Le drapeau du pays n&apos;a pas pu être chargé&#xa0;: %1</translation>
    </message>
    <message>
        <source>the service did not answer in time.</source>
        <translation>le service n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <source>the service could not be reached. Check the internet connection.</source>
        <translation>le service est injoignable. Vérifiez la connexion Internet.</translation>
    </message>
    <message>
        <source>no secure connection to the service could be made.</source>
        <translation>aucune connexion sécurisée au service n&apos;a pu être établie.</translation>
    </message>
    <message>
        <source>the address, or one that the service redirected to, is not an http or https address.</source>
        <translation>l&apos;adresse, ou une adresse vers laquelle le service a redirigé, n&apos;est pas une adresse http ou https.</translation>
    </message>
    <message>
        <source>the reply was far larger than expected.</source>
        <translation>la réponse était bien plus volumineuse que prévu.</translation>
    </message>
    <message>
        <source>the request was cancelled.</source>
        <translation>la requête a été annulée.</translation>
    </message>
    <message>
        <source>no complete reply came from the service.</source>
        <translation>aucune réponse complète n&apos;est venue du service.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The reply is larger than %1 bytes</source>
        <translation>La réponse dépasse %1 octets</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>The HTTP library could not be started</source>
        <translation>La bibliothèque HTTP n&apos;a pas pu être démarrée</translation>
    </message>
    <message>
        <source>The reply nests deeper than %1 levels</source>
        <translation>La réponse a plus de %1 niveaux d&apos;imbrication</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une valeur booléenne valide</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Vrai</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Faux</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>Université des sciences islamiques, Karachi</translation>
    </message>
    <message>
        <source>Islamic Society of North America (ISNA)</source>
        <translation>Société islamique d&apos;Amérique du Nord (ISNA)</translation>
    </message>
    <message>
        <source>Muslim World League (MWL)</source>
        <translation>Ligue islamique mondiale (MWL)</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah</source>
        <translation>Umm al-Qura, La Mecque</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Autorité générale égyptienne d&apos;arpentage</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Koweït</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>Paramètres personnalisés</translation>
    </message>
    <message>
        <source>Gulf Region</source>
        <translation>Région du Golfe</translation>
    </message>
    <message>
        <source>Dubai (United Arab Emirates)</source>
        <translation>Dubaï (Émirats arabes unis)</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <translation>Comité d&apos;observation du croissant</translation>
    </message>
    <message>
        <source>Singapore (MUIS)</source>
        <translation>Singapour (MUIS)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <translation>Malaisie (JAKIM)</translation>
    </message>
    <message>
        <source>Indonesia (Kemenag)</source>
        <translation>Indonésie (Kemenag)</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <translation>Turquie (Diyanet)</translation>
    </message>
    <message>
        <source>Tehran (Institute of Geophysics)</source>
        <translation>Téhéran (Institut de géophysique)</translation>
    </message>
    <message>
        <source>Shia Ithna Ashari (Qum)</source>
        <translation>Chiites duodécimains (Qom)</translation>
    </message>
    <message>
        <source>France (UOIF, 12 degrees)</source>
        <translation>France (UOIF, 12 degrés)</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Russie</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisie</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algérie</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroc</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordanie</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah (Ramadan: Isha 120 min)</source>
        <translation>Umm al-Qura, La Mecque (Ramadan : Icha 120 min)</translation>
    </message>
    <message>
        <source>Shafii (standard)</source>
        <translation>Chaféite (standard)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>Hanafite</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Aucun ajustement</translation>
    </message>
    <message>
        <source>Middle Of Night</source>
        <translation>Milieu de la nuit</translation>
    </message>
    <message>
        <source>Seventh Of Night</source>
        <translation>Septième de la nuit</translation>
    </message>
    <message>
        <source>Angle/60th Of Night</source>
        <translation>Angle/60e de la nuit</translation>
    </message>
</context>
<context>
    <name>LocationCard</name>
    <message>
        <source>IP:</source>
        <translation>IP&#xa0;:</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Nom du pays&#xa0;:</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Nom du pays</translation>
    </message>
    <message>
        <source>IP Type:</source>
        <translation>Type d&apos;IP&#xa0;:</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Type d&apos;IP</translation>
    </message>
    <message>
        <source>Region Name:</source>
        <translation>Nom de la région&#xa0;:</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>Nom de la région</translation>
    </message>
    <message>
        <source>Continent Code:</source>
        <translation>Code du continent&#xa0;:</translation>
    </message>
    <message>
        <source>Continent Code</source>
        <translation>Code du continent</translation>
    </message>
    <message>
        <source>City Name:</source>
        <translation>Nom de la ville&#xa0;:</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Nom de la ville</translation>
    </message>
    <message>
        <source>Continent Name:</source>
        <translation>Nom du continent&#xa0;:</translation>
    </message>
    <message>
        <source>Continent Name</source>
        <translation>Nom du continent</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Code postal&#xa0;:</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Code du pays&#xa0;:</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Code du pays</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitude&#xa0;:</translation>
    </message>
    <message>
        <source>Region Code:</source>
        <translation>Code de la région&#xa0;:</translation>
    </message>
    <message>
        <source>Region Code</source>
        <translation>Code de la région</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitude&#xa0;:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Geoname ID:</source>
        <translation>ID GeoNames&#xa0;:</translation>
    </message>
    <message>
        <source>Geoname ID</source>
        <translation>ID GeoNames</translation>
    </message>
    <message>
        <source>Capital:</source>
        <translation>Capitale&#xa0;:</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Capitale</translation>
    </message>
    <message>
        <source>Language Code:</source>
        <translation>Code de la langue&#xa0;:</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>Code de la langue</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>Nom de la langue&#xa0;:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nom de la langue</translation>
    </message>
    <message>
        <source>Language Native:</source>
        <translation>Nom natif&#xa0;:</translation>
    </message>
    <message>
        <source>Language Native</source>
        <translation>Nom natif de la langue</translation>
    </message>
    <message>
        <source>Calling Code:</source>
        <translation>Indicatif tél.&#xa0;:</translation>
    </message>
    <message>
        <source>Flag Emoji:</source>
        <translation>Émoji du drapeau&#xa0;:</translation>
    </message>
    <message>
        <source>Country Flag Emoji</source>
        <translation>Émoji du drapeau du pays</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau&#xa0;:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Flag Emoji Unicode:</source>
        <translation>Unicode du drapeau&#xa0;:</translation>
    </message>
    <message>
        <source>Country Flag Emoji Unicode</source>
        <translation>Unicode de l&apos;émoji du drapeau du pays</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL</source>
        <translation>Données&#xa0;: geonames.org, CC BY 4.0, modifiées&#xa0;; timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>DB Error (0)
Unable to read data from DB!
</source>
        <translation>Erreur de base de données (0)
Impossible de lire les données de la base&#xa0;!
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a query ran longer than %1 seconds and was stopped; the file does not look like world.db</source>
        <translation>une requête a duré plus de %1 secondes et a été arrêtée&#xa0;; le fichier ne semble pas être world.db</translation>
    </message>
    <message>
        <source>a row holds a text longer than %1 bytes; the file does not look like world.db</source>
        <translation>une ligne contient un texte de plus de %1 octets&#xa0;; le fichier ne semble pas être world.db</translation>
    </message>
    <message>
        <source>the rows found hold more than %1 MB of text; the file does not look like world.db</source>
        <translation>les lignes trouvées contiennent plus de %1 Mo de texte&#xa0;; le fichier ne semble pas être world.db</translation>
    </message>
</context>
<context>
    <name>Prayers</name>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Dhouhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Coucher du soleil</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Icha</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Fridays are shaded and bold; a bar before the date marks a day of Ramadan.</source>
        <translation>Les vendredis sont grisés et en gras&#xa0;; une barre avant la date signale un jour de Ramadan.</translation>
    </message>
    <message>
        <source>Made by Orvanta on %1</source>
        <translation>Créé par Orvanta le %1</translation>
    </message>
    <message>
        <source>Prayer times, %1, %2</source>
        <translation>Horaires de prière, %1, %2</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>cannot write the PDF %1</source>
        <translation>impossible d&apos;écrire le PDF %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, y compris les options propres à Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche les informations de version.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valeur manquante après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valeur inattendue après «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilisation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[options]</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurer les valeurs par défaut</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>DB Error (0)
Unable to read data from DB, make sure the query is meaningful!
</source>
        <translation>Erreur de base de données (0)
Impossible de lire les données de la base, vérifiez que la requête a un sens&#xa0;!
</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Minuit</translation>
    </message>
    <message>
        <source>High Lat. method: </source>
        <translation>Méthode hautes lat.&#xa0;: </translation>
    </message>
    <message>
        <source>Asr method: </source>
        <translation>Méthode pour Asr&#xa0;: </translation>
    </message>
    <message>
        <source>Calculation method: </source>
        <translation>Méthode de calcul&#xa0;: </translation>
    </message>
    <message>
        <source>Adjustments: %1 minutes</source>
        <translation>Ajustements&#xa0;: %1 minutes</translation>
    </message>
    <message>
        <source>Elevation: %1 m</source>
        <translation>Altitude&#xa0;: %1 m</translation>
    </message>
    <message>
        <source>Prayer times for date </source>
        <translation>Horaires de prière du </translation>
    </message>
    <message>
        <source>Prayer times for dates from </source>
        <translation>Horaires de prière du </translation>
    </message>
    <message>
        <source> to </source>
        <translation> au </translation>
    </message>
    <message>
        <source> using timezone </source>
        <translation> avec le fuseau horaire </translation>
    </message>
    <message>
        <source> and Latitude </source>
        <translation> à la latitude </translation>
    </message>
    <message>
        <source> and Longitude </source>
        <translation> et à la longitude </translation>
    </message>
    <message>
        <source> for the city of </source>
        <translation> – ville&#xa0;: </translation>
    </message>
    <message>
        <source> in the country of </source>
        <translation> – pays&#xa0;: </translation>
    </message>
    <message>
        <source>Hijri date: </source>
        <translation>Date hégirienne&#xa0;: </translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>Hégire</translation>
    </message>
    <message>
        <source>Imsak</source>
        <translation>Imsak</translation>
    </message>
    <message>
        <source>Iqama</source>
        <translation>Iqama</translation>
    </message>
    <message>
        <source>Length of the night: </source>
        <translation>Durée de la nuit&#xa0;: </translation>
    </message>
    <message>
        <source>First third of the night ends at: </source>
        <translation>Fin du premier tiers de la nuit&#xa0;: </translation>
    </message>
    <message>
        <source>Second third of the night ends at: </source>
        <translation>Fin du deuxième tiers de la nuit&#xa0;: </translation>
    </message>
    <message>
        <source>Length of third of the night: </source>
        <translation>Durée d&apos;un tiers de la nuit&#xa0;: </translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)</source>
        <translation>N.T = Aube nautique (Al-Fajr Al-Saddiq الفجر الصادق)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at </source>
        <translation>Al-Fajr Al-Saddiq est l&apos;heure réelle de la prière de Fajr, et non l&apos;aube astronomique à </translation>
    </message>
    <message>
        <source>C.T = Civil Twilight (Al-Isfar) الإسفار</source>
        <translation>C.T = Aube civile (Al-Isfar) الإسفار</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq starts at: </source>
        <translation>Al-Fajr Al-Saddiq commence à&#xa0;: </translation>
    </message>
    <message>
        <source>Al-Isfar starts at: </source>
        <translation>Al-Isfar commence à&#xa0;: </translation>
    </message>
    <message>
        <source> and ends at: </source>
        <translation> et se termine à&#xa0;: </translation>
    </message>
    <message>
        <source> Sunrise.</source>
        <translation> au lever du soleil.</translation>
    </message>
    <message>
        <source>Dhuha prayer time starts at: </source>
        <translation>La prière de Dhouha commence à&#xa0;: </translation>
    </message>
    <message>
        <source>Date 		</source>
        <translation>Date 		</translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق</source>
        <translation>N.T = Aube nautique = Al-Fajr Al-Saddiq الفجر الصادق</translation>
    </message>
    <message>
        <source>C.T = Civil Twilight = Al-Isfar الإسفار</source>
        <translation>C.T = Aube civile = Al-Isfar الإسفار</translation>
    </message>
    <message>
        <source>Latitude %1, Longitude %2</source>
        <translation>Latitude %1, longitude %2</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Fuseau horaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>A timetable can cover at most %1 days and must end by %2.
Please enter a smaller number of days.</source>
        <translation>Un tableau horaire peut couvrir au plus %1 jours et doit se terminer au plus tard le %2.
Veuillez saisir un nombre de jours plus petit.</translation>
    </message>
    <message>
        <source>A high-latitude method in the Settings (&quot;Middle Of Night&quot;, &quot;Seventh Of Night&quot; or &quot;Angle/60th Of Night&quot;) fills Fajr, Maghrib and Isha on days that have a sunrise and a sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.</source>
        <translation>Une méthode pour hautes latitudes dans les Paramètres («&#xa0;Milieu de la nuit&#xa0;», «&#xa0;Septième de la nuit&#xa0;» ou «&#xa0;Angle/60e de la nuit&#xa0;») calcule Fajr, Maghrib et Icha les jours qui ont un lever et un coucher du soleil. Aucune méthode ne calcule N.T. (le soleil à 12 degrés sous l&apos;horizon), C.T. (6 degrés) ni Minuit (à partir du coucher du soleil et de N.T.)&#xa0;: ces heures restent vides les jours où le soleil ne descend pas aussi bas.</translation>
    </message>
    <message>
        <source>One day of this timetable, %1, has no time in one or more columns: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>Un jour de ce tableau horaire, le %1, n&apos;a pas d&apos;heure dans une ou plusieurs colonnes&#xa0;: à cette latitude, le soleil ne descend pas assez bas sous l&apos;horizon ce jour-là, ou bien il ne se lève pas ou ne se couche pas.

</translation>
    </message>
    <message>
        <source>This day has no time in one or more rows: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>Ce jour n&apos;a pas d&apos;heure dans une ou plusieurs lignes&#xa0;: à cette latitude, le soleil ne descend pas assez bas sous l&apos;horizon ce jour-là, ou bien il ne se lève pas ou ne se couche pas.

</translation>
    </message>
    <message>
        <source>%1 days of this timetable have no time in one or more columns, the first on %2 and the last on %3: at this latitude the sun does not go far enough below the horizon on those days, or does not rise or set.

</source>
        <translation>%1 jours de ce tableau horaire n&apos;ont pas d&apos;heure dans une ou plusieurs colonnes, le premier le %2 et le dernier le %3&#xa0;: à cette latitude, le soleil ne descend pas assez bas sous l&apos;horizon ces jours-là, ou bien il ne se lève pas ou ne se couche pas.

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Zone Error (0)
Only numbers are accepted!
</source>
        <translation>Erreur de fuseau horaire (0)
Seuls les nombres sont acceptés&#xa0;!
</translation>
    </message>
    <message>
        <source>The latitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>La latitude %1 est hors limites&#xa0;: saisissez une valeur de %2 à %3.</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>La longitude %1 est hors limites&#xa0;: saisissez une valeur de %2 à %3.</translation>
    </message>
    <message>
        <source>The time zone %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Le fuseau horaire %1 est hors limites&#xa0;: saisissez une valeur de %2 à %3.</translation>
    </message>
    <message>
        <source>The elevation %1 is out of range: enter a value from %2 to %3.</source>
        <translation>L&apos;altitude %1 est hors limites&#xa0;: saisissez une valeur de %2 à %3.</translation>
    </message>
    <message>
        <source>The text in %1 is not a number: enter a value from %2 to %3.</source>
        <translation>Le texte du champ %1 n&apos;est pas un nombre&#xa0;: saisissez une valeur de %2 à %3.</translation>
    </message>
    <message>
        <source>The value %1 in %2 is out of range: enter a value from %3 to %4.</source>
        <translation>La valeur %1 du champ %2 est hors limites&#xa0;: saisissez une valeur de %3 à %4.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Time-Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>Altitude (m)</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes</source>
        <translation>Minutes Dhouhr</translation>
    </message>
    <message>
        <source>Maghrib-Minutes</source>
        <translation>Minutes Maghrib</translation>
    </message>
    <message>
        <source>Isha-Minutes</source>
        <translation>Minutes Icha</translation>
    </message>
    <message>
        <source>Fajr-Angle</source>
        <translation>Angle Fajr</translation>
    </message>
    <message>
        <source>Maghrib-Angle</source>
        <translation>Angle Maghrib</translation>
    </message>
    <message>
        <source>Isha-Angle</source>
        <translation>Angle Icha</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); tick Summer Time to use them.</source>
        <translation>Les horloges de %1 indiquent %2 le %3 (%4)&#xa0;; cochez «&#xa0;Heure d&apos;été&#xa0;» pour les utiliser.</translation>
    </message>
    <message>
        <source>Fajr 19.5 degrees, Isha 90 minutes after Maghrib</source>
        <translation>Fajr 19.5 degrés, Icha 90 minutes après Maghrib</translation>
    </message>
    <message>
        <source>Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes</source>
        <translation>Fajr 18.2 degrés, Icha 18.2 degrés&#xa0;; lever du soleil -3, Dhouhr +3, Asr +3, Maghrib +3 minutes</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 90 minutes after Maghrib</source>
        <translation>Fajr 18 degrés, Icha 90 minutes après Maghrib</translation>
    </message>
    <message>
        <source>Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 degrees no further than a seventh of the night from sunrise and sunset</source>
        <translation>Fajr et Icha selon la latitude et la saison&#xa0;; Dhouhr +5, Maghrib +3 minutes&#xa0;; au-delà de 55 degrés, pas plus d&apos;un septième de la nuit avant le lever et après le coucher du soleil</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute</source>
        <translation>Fajr 20 degrés, Icha 18 degrés&#xa0;; Dhouhr +1 minute</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down</source>
        <translation>Fajr 18 degrés, Icha 18 degrés&#xa0;; Dhouhr +1 minute&#xa0;; prières arrondies à la minute supérieure, lever du soleil à la minute inférieure</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down</source>
        <translation>Fajr 20 degrés, Icha 18 degrés&#xa0;; Fajr +2, lever du soleil -2, Dhouhr +3, Asr +2, Maghrib +2, Icha +2 minutes&#xa0;; prières arrondies à la minute supérieure, lever du soleil à la minute inférieure</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes</source>
        <translation>Fajr 18 degrés, Icha 17 degrés&#xa0;; lever du soleil -7, Dhouhr +5, Asr +4, Maghrib +7 minutes</translation>
    </message>
    <message>
        <source>Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>Fajr 17.7 degrés, Maghrib 4.5 degrés, Icha 14 degrés&#xa0;; minuit calculé du coucher du soleil au Fajr</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>Fajr 16 degrés, Maghrib 4 degrés, Icha 14 degrés&#xa0;; minuit calculé du coucher du soleil au Fajr</translation>
    </message>
    <message>
        <source>Fajr 12 degrees, Isha 12 degrees</source>
        <translation>Fajr 12 degrés, Icha 12 degrés</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Isha 15 degrees</source>
        <translation>Fajr 16 degrés, Icha 15 degrés</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees</source>
        <translation>Fajr 18 degrés, Icha 18 degrés</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees</source>
        <translation>Fajr 18 degrés, Icha 17 degrés</translation>
    </message>
    <message>
        <source>Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; Sunrise, Sunset and Maghrib at the place&apos;s elevation</source>
        <translation>Fajr 19 degrés, Icha 17 degrés&#xa0;; lever du soleil -3, Dhouhr +5, Maghrib +4 minutes&#xa0;; lever, coucher du soleil et Maghrib à l&apos;altitude du lieu</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes</source>
        <translation>Fajr 18 degrés, Icha 18 degrés&#xa0;; Maghrib +5 minutes</translation>
    </message>
    <message>
        <source>Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of Ramadan by the Hijri date (with its correction); Dhuhr +1 minute</source>
        <translation>Fajr 18.5 degrés, Icha 90 minutes après Maghrib, 120 minutes les jours de Ramadan selon la date hégirienne (avec sa correction)&#xa0;; Dhouhr +1 minute</translation>
    </message>
    <message>
        <source>Qibla %1° from north, %2 km</source>
        <translation>Qibla %1° depuis le nord, %2 km</translation>
    </message>
    <message>
        <source>Qibla: this place is the Kaaba itself</source>
        <translation>Qibla&#xa0;: ce lieu est la Kaaba elle-même</translation>
    </message>
    <message>
        <source>Qibla: any direction, %1 km (the Kaaba&apos;s antipode)</source>
        <translation>Qibla&#xa0;: toutes directions, %1 km (antipode de la Kaaba)</translation>
    </message>
    <message>
        <source>Qibla: south along the meridian of %1, %2 km</source>
        <translation>Qibla&#xa0;: vers le sud le long du méridien %1, %2 km</translation>
    </message>
    <message>
        <source>Qibla: north along the meridian of %1, %2 km</source>
        <translation>Qibla&#xa0;: vers le nord le long du méridien %1, %2 km</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustements</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Lever du soleil</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Dhouhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Icha</translation>
    </message>
    <message>
        <source>Minutes added to each time on top of the calculation method&apos;s own, from -59 to 59 (&quot;my mosque calls Isha two minutes later&quot;). N.T., C.T., Sunset and the night keep their astronomical values.</source>
        <translation>Minutes ajoutées à chaque heure en plus de celles de la méthode de calcul, de -59 à 59 («&#xa0;ma mosquée appelle à Icha deux minutes plus tard&#xa0;»). N.T., C.T., le coucher du soleil et la nuit gardent leurs valeurs astronomiques.</translation>
    </message>
    <message>
        <source>Correct Sunrise, Sunset and Maghrib for elevation</source>
        <translation>Corriger lever, coucher du soleil et Maghrib selon l&apos;altitude</translation>
    </message>
    <message>
        <source>Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the place&apos;s elevation, as the &quot;Morocco&quot; method always does. Fajr, Isha and a Maghrib given as an angle stay as they are.</source>
        <translation>Prendre le lever, le coucher du soleil et un Maghrib compté depuis le coucher à l&apos;horizon vu depuis l&apos;altitude du lieu, comme le fait toujours la méthode «&#xa0;Morocco&#xa0;». Fajr, Icha et un Maghrib donné par un angle restent inchangés.</translation>
    </message>
    <message>
        <source>Show Imsak</source>
        <translation>Afficher l&apos;Imsak</translation>
    </message>
    <message>
        <source>Minutes before Fajr</source>
        <translation>Minutes avant Fajr</translation>
    </message>
    <message>
        <source>Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted above: a row of the day&apos;s report and a column of the timetable, before N.T.</source>
        <translation>Imsak, la fin du repas d&apos;avant l&apos;aube (sahour), ce nombre de minutes (0 à 30) avant Fajr tel qu&apos;ajusté ci-dessus&#xa0;: une ligne du rapport du jour et une colonne du tableau horaire, avant N.T.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Prayer Settings</source>
        <translation>Paramètres de prière</translation>
    </message>
    <message>
        <source>select prayer time calculation method</source>
        <translation>choisir la méthode de calcul des heures de prière</translation>
    </message>
    <message>
        <source>select Juristic method for calculating Asr prayer time</source>
        <translation>choisir la méthode juridique de calcul de l&apos;heure de la prière d&apos;Asr</translation>
    </message>
    <message>
        <source>select adjusting method for higher latitude</source>
        <translation>choisir la méthode d&apos;ajustement pour les hautes latitudes</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Méthode de calcul</translation>
    </message>
    <message>
        <source>Asr method</source>
        <translation>Méthode pour Asr</translation>
    </message>
    <message>
        <source>High latitude method</source>
        <translation>Méthode hautes latitudes</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and Maghrib at the horizon seen from there, other methods when More Settings asks them to</source>
        <translation>Mètres au-dessus du niveau de la mer, de -500 à 9000&#xa0;: la méthode «&#xa0;Morocco&#xa0;» prend le lever, le coucher du soleil et le Maghrib à l&apos;horizon vu depuis cette altitude, les autres méthodes quand «&#xa0;Autres paramètres&#xa0;» le demande</translation>
    </message>
    <message>
        <source>Detect Location</source>
        <translation>Détecter le lieu</translation>
    </message>
    <message>
        <source>Detect location from IP, Requires internet connection.</source>
        <translation>Détecter le lieu d&apos;après l&apos;adresse IP. Nécessite une connexion Internet.</translation>
    </message>
    <message>
        <source>Load Location</source>
        <translation>Charger le lieu</translation>
    </message>
    <message>
        <source>Load coordinates of selected city</source>
        <translation>Charger les coordonnées de la ville sélectionnée</translation>
    </message>
    <message>
        <source>Round Time Zone</source>
        <translation>Arrondir le fuseau</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Take each date&apos;s clock offset, summer time included, from the place&apos;s time zone</source>
        <translation>Prendre le décalage horaire de chaque date, heure d&apos;été comprise, dans le fuseau horaire du lieu</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>The place&apos;s time zone (for example Europe/Oslo), used by Summer Time</source>
        <translation>Le fuseau horaire du lieu (par exemple Europe/Oslo), utilisé par «&#xa0;Heure d&apos;été&#xa0;»</translation>
    </message>
    <message>
        <source>Remember Settings</source>
        <translation>Mémoriser les paramètres</translation>
    </message>
    <message>
        <source>Start with these settings next time</source>
        <translation>Démarrer avec ces paramètres la prochaine fois</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <translation>Zone de notification</translation>
    </message>
    <message>
        <source>Keep Orvanta in the system tray and announce each prayer</source>
        <translation>Garder Orvanta dans la zone de notification et annoncer chaque prière</translation>
    </message>
    <message>
        <source>More Settings...</source>
        <translation>Autres paramètres...</translation>
    </message>
    <message>
        <source>Adjustments of the times, the Hijri date and sounds</source>
        <translation>Ajustements des heures, date hégirienne et sons</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Calculate Time Zone using manually entered Longitude.</source>
        <translation>Calculer le fuseau horaire à partir de la longitude saisie.</translation>
    </message>
    <message>
        <source>Time zone from longitude</source>
        <translation>Fuseau horaire d&apos;après la longitude</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>Afficher la fiche du lieu</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>No country selected!</source>
        <translation>Aucun pays sélectionné&#xa0;!</translation>
    </message>
    <message>
        <source>DB Login</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>The city database world.db is neither in the working folder, nor beside the program, nor in its data folder. Choose the database file to use until the program ends.</source>
        <translation>La base de données des villes world.db n&apos;est ni dans le dossier de travail, ni à côté du programme, ni dans son dossier de données. Choisissez le fichier de base de données à utiliser jusqu&apos;à la fermeture du programme.</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>&amp;Fichier de base de données&#xa0;:</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>Fichier de base de données</translation>
    </message>
    <message>
        <source>Asking the location service where this computer is...</source>
        <translation>Demande au service de localisation où se trouve cet ordinateur...</translation>
    </message>
    <message>
        <source>Location detection in progress</source>
        <translation>Détection du lieu en cours</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the database file</source>
        <translation>Rechercher le fichier de base de données</translation>
    </message>
    <message>
        <source>Choose the city database</source>
        <translation>Choisir la base de données des villes</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>Bases de données SQLite (*.db *.sqlite *.sqlite3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Hijri Date</source>
        <translation>Date hégirienne</translation>
    </message>
    <message>
        <source>Show Hijri Date</source>
        <translation>Afficher la date hégirienne</translation>
    </message>
    <message>
        <source>Name the Hijri date (Umm al-Qura) in the report&apos;s title, a timetable&apos;s Hijri column and the tray</source>
        <translation>Indiquer la date hégirienne (Umm al-Qura) dans le titre du rapport, la colonne Hégire d&apos;un tableau horaire et la zone de notification</translation>
    </message>
    <message>
        <source>Hijri Date Correction</source>
        <translation>Correction de la date hégirienne</translation>
    </message>
    <message>
        <source>Days added to the Umm al-Qura date, where the month begins by sighting the moon</source>
        <translation>Jours ajoutés à la date Umm al-Qura, là où le mois commence par l&apos;observation de la lune</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Aujourd&apos;hui&#xa0;: %1</translation>
    </message>
    <message>
        <source>Congregation</source>
        <translation>Iqama</translation>
    </message>
    <message>
        <source>Show Congregation Times</source>
        <translation>Afficher les heures d&apos;iqama</translation>
    </message>
    <message>
        <source>A timetable, its saved and printed forms and the data files show each prayer&apos;s congregation (iqama) after its time</source>
        <translation>Un tableau horaire, ses versions enregistrées et imprimées et les fichiers de données indiquent l&apos;iqama de chaque prière après son heure</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Fajr</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Dhouhr</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asr</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Icha</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>Joumou’a</translation>
    </message>
    <message>
        <source>minutes after the call</source>
        <translation>minutes après l&apos;adhan</translation>
    </message>
    <message>
        <source>at</source>
        <translation>à</translation>
    </message>
    <message>
        <source>%1: minutes</source>
        <translation>%1&#xa0;: minutes</translation>
    </message>
    <message>
        <source>%1: minutes after the call</source>
        <translation>%1&#xa0;: minutes après l&apos;adhan</translation>
    </message>
    <message>
        <source>%1: at a fixed time</source>
        <translation>%1&#xa0;: à heure fixe</translation>
    </message>
    <message>
        <source>%1: fixed time</source>
        <translation>%1&#xa0;: heure fixe</translation>
    </message>
    <message>
        <source>A fixed time earlier than the call is shown as the call&apos;s own time: no congregation starts before its prayer&apos;s time. Jumu&apos;ah is Friday&apos;s Dhuhr.</source>
        <translation>Une heure fixe antérieure à l&apos;adhan est affichée comme l&apos;heure de l&apos;adhan&#xa0;: aucune iqama ne commence avant l&apos;heure de sa prière. Joumou’a est le Dhouhr du vendredi.</translation>
    </message>
    <message>
        <source>Remind minutes before the congregation (0 = off):</source>
        <translation>Rappel, minutes avant l&apos;iqama (0 = désactivé)&#xa0;:</translation>
    </message>
    <message>
        <source>A notification from the tray this many minutes before each congregation, while Show Congregation Times is ticked</source>
        <translation>Une notification ce nombre de minutes avant chaque iqama, tant que «&#xa0;Afficher les heures d&apos;iqama&#xa0;» est coché</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes:</source>
        <translation>Minutes Dhouhr&#xa0;:</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for calculating Dhuhr prayer time</source>
        <translation>Minutes après le zénith (Zawal) pour calculer l&apos;heure de la prière de Dhouhr</translation>
    </message>
    <message>
        <source>Maghrib-Minutes:</source>
        <translation>Minutes Maghrib&#xa0;:</translation>
    </message>
    <message>
        <source>minutes after sunset for calculating Maghrib prayer time</source>
        <translation>minutes après le coucher du soleil pour calculer l&apos;heure de la prière de Maghrib</translation>
    </message>
    <message>
        <source>Isha-Minutes:</source>
        <translation>Minutes Icha&#xa0;:</translation>
    </message>
    <message>
        <source>minutes after Maghrib for calculating Isha prayer time</source>
        <translation>minutes après Maghrib pour calculer l&apos;heure de la prière d&apos;Icha</translation>
    </message>
    <message>
        <source>Fajr-Angle:</source>
        <translation>Angle Fajr&#xa0;:</translation>
    </message>
    <message>
        <source>angle for calculating Fajr prayer time</source>
        <translation>angle pour calculer l&apos;heure de la prière de Fajr</translation>
    </message>
    <message>
        <source>Maghrib-Angle:</source>
        <translation>Angle Maghrib&#xa0;:</translation>
    </message>
    <message>
        <source>angle for calculating Maghrib prayer time</source>
        <translation>angle pour calculer l&apos;heure de la prière de Maghrib</translation>
    </message>
    <message>
        <source>Isha-Angle:</source>
        <translation>Angle Icha&#xa0;:</translation>
    </message>
    <message>
        <source>angle for calculating Isha prayer time</source>
        <translation>angle pour calculer l&apos;heure de la prière d&apos;Icha</translation>
    </message>
    <message>
        <source>Time-Zone:</source>
        <translation>Fuseau horaire&#xa0;:</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Elevation (m):</source>
        <translation>Altitude (m)&#xa0;:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Show Orvanta</source>
        <translation>Afficher Orvanta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>Mois...</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Orvanta tray menu</source>
        <translation>Menu de la zone de notification d&apos;Orvanta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Orvanta cannot play the sound</source>
        <translation>Orvanta ne peut pas jouer le son</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read (%2). The built-in chime plays instead; choose another file on the Sound page of More Settings.</source>
        <translation>Le fichier son «&#xa0;%1&#xa0;» ne peut pas être lu (%2). Le carillon intégré est joué à la place&#xa0;; choisissez un autre fichier sur la page Son de la fenêtre «&#xa0;Autres paramètres&#xa0;».</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is not readable</source>
        <translation>il n&apos;est pas lisible</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played (%2). The built-in chime plays instead; choose a file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.</source>
        <translation>Le fichier son «&#xa0;%1&#xa0;» ne peut pas être joué (%2). Le carillon intégré est joué à la place&#xa0;; choisissez un fichier dans un autre format (Ogg, Opus, MP3 ou WAV) sur la page Son de la fenêtre «&#xa0;Autres paramètres&#xa0;».</translation>
    </message>
    <message>
        <source>the player did not start in 5 seconds</source>
        <translation>le lecteur n&apos;a pas démarré en 5 secondes</translation>
    </message>
    <message>
        <source>it gave no sound in 5 seconds</source>
        <translation>il n&apos;a produit aucun son en 5 secondes</translation>
    </message>
    <message>
        <source>No audio output was found, so the prayer sound is not heard. Connect speakers or headphones, or start the sound server, then try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>Aucune sortie audio n&apos;a été trouvée&#xa0;: le son de la prière ne sera pas entendu. Branchez des haut-parleurs ou un casque, ou démarrez le serveur de son, puis essayez «&#xa0;Écouter&#xa0;» sur la page Son de la fenêtre «&#xa0;Autres paramètres&#xa0;». Les notifications continuent.</translation>
    </message>
    <message>
        <source>The sound could not be played (%1). Check the computer&apos;s sound settings and try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>Le son n&apos;a pas pu être joué (%1). Vérifiez les paramètres de son de l&apos;ordinateur et essayez «&#xa0;Écouter&#xa0;» sur la page Son de la fenêtre «&#xa0;Autres paramètres&#xa0;». Les notifications continuent.</translation>
    </message>
    <message>
        <source>the audio device cannot be opened</source>
        <translation>le périphérique audio ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the audio output failed</source>
        <translation>la sortie audio a échoué</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>These settings act only while &quot;Show in Tray&quot; is ticked in the settings window.</source>
        <translation>Ces réglages ne s&apos;appliquent que si «&#xa0;Zone de notification&#xa0;» est coché dans la fenêtre des paramètres.</translation>
    </message>
    <message>
        <source>Play a sound at prayer times</source>
        <translation>Jouer un son aux heures de prière</translation>
    </message>
    <message>
        <source>Sound at:</source>
        <translation>Son pour&#xa0;:</translation>
    </message>
    <message>
        <source>Fajr sound:</source>
        <translation>Son du Fajr&#xa0;:</translation>
    </message>
    <message>
        <source>Other prayers:</source>
        <translation>Autres prières&#xa0;:</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>Carillon intégré</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Use Chime</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)</source>
        <translation>Fichiers audio (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Remind minutes before (0 = off):</source>
        <translation>Rappel, minutes avant (0 = désactivé)&#xa0;:</translation>
    </message>
    <message>
        <source>Short tone with reminders</source>
        <translation>Bip court avec les rappels</translation>
    </message>
    <message>
        <source>Remind minutes before sunrise (0 = off):</source>
        <translation>Rappel, minutes avant le lever du soleil (0 = désactivé)&#xa0;:</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Suhur ends (0 = off):</source>
        <translation>Ramadan&#xa0;: rappel, minutes avant la fin du sahour (0 = désactivé)&#xa0;:</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Iftar (0 = off):</source>
        <translation>Ramadan&#xa0;: rappel, minutes avant l&apos;iftar (0 = désactivé)&#xa0;:</translation>
    </message>
    <message>
        <source>Call Friday&apos;s Dhuhr Jumu&apos;ah</source>
        <translation>Appeler «&#xa0;Joumou’a&#xa0;» le Dhouhr du vendredi</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <translation>Date hégirienne</translation>
    </message>
    <message>
        <source>Current prayer</source>
        <translation>Prière en cours</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Prochaine prière</translation>
    </message>
    <message>
        <source>Time left to the next prayer</source>
        <translation>Temps restant avant la prochaine prière</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>%1 %2, passed</source>
        <translation>%1 %2, passée</translation>
    </message>
    <message>
        <source>%1 %2, now</source>
        <translation>%1 %2, en cours</translation>
    </message>
    <message>
        <source>%1 iqama %2</source>
        <translation>%1 iqama %2</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Prayer Times</source>
        <translation>Horaires de prière</translation>
    </message>
    <message>
        <source>Calculate this many days</source>
        <translation>Nombre de jours à calculer</translation>
    </message>
    <message>
        <source>Calculate this many days.</source>
        <translation>Nombre de jours à calculer.</translation>
    </message>
    <message>
        <source>Calculate Prayer Times</source>
        <translation>Calculer les horaires</translation>
    </message>
    <message>
        <source>Calculate prayer times using given date and number of days.</source>
        <translation>Calculer les horaires de prière à partir de la date et du nombre de jours indiqués.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Show settings.</source>
        <translation>Afficher les paramètres.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Show the time left to the next prayer and today&apos;s times.</source>
        <translation>Afficher le temps restant avant la prochaine prière et les horaires du jour.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Prayer times report</source>
        <translation>Rapport des horaires de prière</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Save Prayer Times</source>
        <translation>Enregistrer les horaires de prière</translation>
    </message>
    <message>
        <source>Text as shown, tab-separated (*.txt)</source>
        <translation>Texte tel qu&apos;affiché, séparé par des tabulations (*.txt)</translation>
    </message>
    <message>
        <source>CSV files, one row a day (*.csv)</source>
        <translation>Fichiers CSV, une ligne par jour (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation>Horaires de prière</translation>
    </message>
    <message>
        <source>Could not print to %1:
%2</source>
        <translation>Impossible d&apos;imprimer sur %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>the printer did not accept the document</source>
        <translation>l&apos;imprimante n&apos;a pas accepté le document</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>Mois...</translation>
    </message>
    <message>
        <source>Show the prayer times of a whole month.</source>
        <translation>Afficher les horaires de prière d&apos;un mois entier.</translation>
    </message>
    <message>
        <source>Prayer Times: %1</source>
        <translation>Horaires de prière&#xa0;: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Prayer times of the month</source>
        <translation>Horaires de prière du mois</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>no time</source>
        <translation>pas d&apos;heure</translation>
    </message>
    <message>
        <source>The month cannot be computed with these settings:
%1</source>
        <translation>Le mois ne peut pas être calculé avec ces paramètres&#xa0;:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Month as PDF</source>
        <translation>Enregistrer le mois en PDF</translation>
    </message>
    <message>
        <source>Location Card</source>
        <translation>Fiche du lieu</translation>
    </message>
    <message>
        <source>Is it in Europe?</source>
        <translation>En Europe&#xa0;?</translation>
    </message>
    <message>
        <source>Country Flag</source>
        <translation>Drapeau du pays</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvanta developers</source>
        <translation>Copyright (C) 2026 Les développeurs d&apos;Orvanta</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>Ce programme est gratuit.</translation>
    </message>
    <message>
        <source>You may use and share it freely</source>
        <translation>Vous pouvez l&apos;utiliser et le partager librement</translation>
    </message>
    <message>
        <source>for any non-commercial purpose.</source>
        <translation>à toute fin non commerciale.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
    </message>
    <message>
        <source>----------------------------------------</source>
        <translation>----------------------------------------</translation>
    </message>
    <message>
        <source>The authors accept no responsibility</source>
        <translation>Les auteurs déclinent toute responsabilité</translation>
    </message>
    <message>
        <source>for any damage arising from its use</source>
        <translation>pour tout dommage résultant de son utilisation</translation>
    </message>
    <message>
        <source>and give no warranty of any kind,</source>
        <translation>et n&apos;offrent aucune garantie d&apos;aucune sorte,</translation>
    </message>
    <message>
        <source>express or implied.</source>
        <translation>expresse ou implicite.</translation>
    </message>
    <message>
        <source>You use this program</source>
        <translation>Vous utilisez ce programme</translation>
    </message>
    <message>
        <source>entirely at your own risk.</source>
        <translation>entièrement à vos risques et périls.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Orvanta logo</source>
        <translation>Logo d&apos;Orvanta</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
Check that the file can be written and is not damaged; the next start uses the values it can read there.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1.
Vérifiez que le fichier est accessible en écriture et n&apos;est pas endommagé&#xa0;; au prochain démarrage, les valeurs lisibles de ce fichier seront utilisées.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Start Orvanta at login, in the tray</source>
        <translation>Démarrer Orvanta à l&apos;ouverture de session, dans la zone de notification</translation>
    </message>
    <message>
        <source>Writes an entry in your autostart folder that starts Orvanta in the tray, without the About box or the main window; unticked, the entry is removed.</source>
        <translation>Crée dans votre dossier de démarrage automatique une entrée qui lance Orvanta dans la zone de notification, sans la boîte «&#xa0;À propos&#xa0;» ni la fenêtre principale&#xa0;; si la case est décochée, l&apos;entrée est supprimée.</translation>
    </message>
    <message>
        <source>The login entry %1 could not be written: %2</source>
        <translation>L&apos;entrée de démarrage %1 n&apos;a pas pu être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The login entry %1 could not be removed.</source>
        <translation>L&apos;entrée de démarrage %1 n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>son dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Applies at once to every window, the report, the tray and printed pages. Saved CSV and JSON files keep English names.</source>
        <translation>S&apos;applique immédiatement à toutes les fenêtres, au rapport, à la zone de notification et aux pages imprimées. Les fichiers CSV et JSON enregistrés gardent les noms anglais.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>The language&apos;s own</source>
        <translation>Ceux de la langue</translation>
    </message>
    <message>
        <source>Latin (0-9)</source>
        <translation>Latins (0-9)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Horloge&#xa0;:</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24&#xa0;heures</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12&#xa0;heures</translation>
    </message>
</context>
</TS>
