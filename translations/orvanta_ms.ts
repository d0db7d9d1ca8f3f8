<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>Alerts</name>
    <message>
        <source>Next: %1 %2, in %3</source>
        <translation>Seterusnya: %1 %2, dalam %3</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 j %2 min</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 j</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>No prayer time in the coming day</source>
        <translation>Tiada waktu solat pada hari mendatang</translation>
    </message>
    <message>
        <source>The prayer times cannot be computed with the current settings.
%1</source>
        <translation>Waktu solat tidak dapat dikira dengan tetapan semasa.
%1</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>Jumaat</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 dalam %2 minit (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 minute (%2)</source>
        <translation>%1 dalam 1 minit (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 congregation in %2 minutes (%3)</source>
        <translation>
            <numerusform>Iqamah %1 dalam %2 minit (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 congregation in 1 minute (%2)</source>
        <translation>Iqamah %1 dalam 1 minit (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Sunrise in %1 minutes: Fajr time ends</source>
        <translation>
            <numerusform>Syuruk dalam %1 minit: waktu Subuh berakhir</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunrise in 1 minute: Fajr time ends</source>
        <translation>Syuruk dalam 1 minit: waktu Subuh berakhir</translation>
    </message>
    <message numerus="yes">
        <source>Suhur ends in %1 minutes (%2)</source>
        <translation>
            <numerusform>Waktu sahur berakhir dalam %1 minit (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Suhur ends in 1 minute (%1)</source>
        <translation>Waktu sahur berakhir dalam 1 minit (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Iftar in %1 minutes (%2)</source>
        <translation>
            <numerusform>Berbuka puasa dalam %1 minit (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Iftar in 1 minute (%1)</source>
        <translation>Berbuka puasa dalam 1 minit (%1)</translation>
    </message>
    <message>
        <source>Suhur ends in %1</source>
        <translation>Sahur berakhir dalam %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <translation>Berbuka dalam %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Kini: %1</translation>
    </message>
    <message>
        <source>Now: after sunrise</source>
        <translation>Kini: selepas syuruk</translation>
    </message>
    <message>
        <source>Now: no prayer time</source>
        <translation>Kini: bukan waktu solat</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Seterusnya: %1 %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>The time zone &quot;%1&quot; is not known. Choose one from the list.</source>
        <translation>Zon waktu “%1” tidak dikenali. Pilih satu daripada senarai.</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone. Choose one from the list.</source>
        <translation>Waktu Musim Panas memerlukan zon waktu. Pilih satu daripada senarai.</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>Muharram</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safar</translation>
    </message>
    <message>
        <source>Rabi al-Awwal</source>
        <translation>Rabiulawal</translation>
    </message>
    <message>
        <source>Rabi al-Thani</source>
        <translation>Rabiulakhir</translation>
    </message>
    <message>
        <source>Jumada al-Ula</source>
        <translation>Jamadilawal</translation>
    </message>
    <message>
        <source>Jumada al-Akhirah</source>
        <translation>Jamadilakhir</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Rejab</translation>
    </message>
    <message>
        <source>Shaban</source>
        <translation>Syaaban</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>Syawal</translation>
    </message>
    <message>
        <source>Dhu al-Qadah</source>
        <translation>Zulkaedah</translation>
    </message>
    <message>
        <source>Dhu al-Hijjah</source>
        <translation>Zulhijjah</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prayer times without the windows. &quot;orvanta report&quot; prints the single-day report and &quot;orvanta timetable N&quot; a timetable of N days, each exactly as the main window shows it for the same settings; &quot;orvanta month YYYY-MM&quot; the timetable of a month, also as a PDF to pin up; &quot;orvanta qibla&quot; the direction of the Kaaba from the place. Every option holds the text its control in the settings window would hold, and starts from that control&apos;s start value. Numbers are read in the number form of --locale. Without arguments, orvanta opens its windows.

Exit status: 0 done; 1 a message of the program on standard error (what was printed before it stays printed); 2 a wrong option or value, with nothing printed.</source>
        <translation>Waktu solat tanpa tetingkap. &quot;orvanta report&quot; mencetak laporan sehari dan &quot;orvanta timetable N&quot; jadual waktu bagi N hari, setiap satunya tepat seperti yang dipaparkan oleh tetingkap utama bagi tetapan yang sama; &quot;orvanta month YYYY-MM&quot; jadual waktu sebulan, juga sebagai PDF untuk ditampal; &quot;orvanta qibla&quot; arah Kaabah dari tempat itu. Setiap pilihan menerima teks yang sama seperti kawalannya dalam tetingkap tetapan, dan bermula dengan nilai permulaan kawalan itu. Nombor dibaca dalam bentuk nombor --locale. Tanpa argumen, orvanta membuka tetingkapnya.

Status keluar: 0 selesai; 1 mesej program pada ralat piawai (apa yang telah dicetak sebelumnya kekal dicetak); 2 pilihan atau nilai yang salah, tanpa apa-apa dicetak.</translation>
    </message>
    <message>
        <source>command</source>
        <translation>command</translation>
    </message>
    <message>
        <source>report: the single-day report. timetable N: N days from --date. places TEXT: the places of world.db whose city holds TEXT (&quot;City, Country&quot; also narrows the country), one a line, as --place takes them, the first 50 unless --all is given. month YYYY-MM: the days of that month (and of the next ones with --months) as a timetable of those days writes them, or with --format pdf a page a month. qibla: the Qibla&apos;s bearing and distance from the place.</source>
        <translation>report: laporan sehari. timetable N: N hari bermula dari --date. places TEXT: tempat dalam world.db yang nama bandarnya mengandungi TEXT (&quot;City, Country&quot; turut menghadkan negara), satu sebaris, dalam bentuk yang diterima oleh --place, 50 yang pertama melainkan --all diberikan. month YYYY-MM: hari-hari dalam bulan itu (dan bulan-bulan berikutnya dengan --months) seperti yang ditulis oleh jadual waktu bagi hari-hari tersebut, atau dengan --format pdf satu halaman sebulan. qibla: arah dan jarak Kiblat dari tempat itu.</translation>
    </message>
    <message>
        <source>report|timetable N|month YYYY-MM|places TEXT|qibla</source>
        <translation>report|timetable N|month YYYY-MM|places TEXT|qibla</translation>
    </message>
    <message>
        <source>The date of the report or the first day of the timetable. Default: today.</source>
        <translation>Tarikh laporan atau hari pertama jadual waktu. Lalai: hari ini.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>number</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Latitude in degrees, north positive (Latitude). Default: 29.0825.</source>
        <translation>Latitud dalam darjah, utara positif (Latitud). Lalai: 29.0825.</translation>
    </message>
    <message>
        <source>Longitude in degrees, east positive (Longitude). Default: 48.130278.</source>
        <translation>Longitud dalam darjah, timur positif (Longitud). Lalai: 48.130278.</translation>
    </message>
    <message>
        <source>Elevation of the place in metres, -500 to 9000 (Elevation (m)); the &quot;Morocco&quot; method takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place the place&apos;s elevation.</source>
        <translation>Ketinggian tempat dalam meter, -500 hingga 9000 (Ketinggian (m)); kaedah “Morocco” mengambil Syuruk, Matahari Terbenam dan Maghrib pada ufuk yang dilihat dari ketinggian itu. Lalai: 0, atau dengan --place ketinggian tempat itu.</translation>
    </message>
    <message>
        <source>Tick &quot;Correct Sunrise, Sunset and Maghrib for elevation&quot;: every method takes them at the horizon seen from --elevation.</source>
        <translation>Tandakan “Betulkan Syuruk, Matahari Terbenam dan Maghrib mengikut ketinggian”: setiap kaedah mengambil waktu-waktu itu pada ufuk yang dilihat dari --elevation.</translation>
    </message>
    <message>
        <source>Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone from the place&apos;s longitude.</source>
        <translation>Zon waktu dalam jam ke timur UTC (Zon Waktu). Lalai: 3.0, atau dengan --place zon waktu daripada longitud tempat itu.</translation>
    </message>
    <message>
        <source>method</source>
        <translation>method</translation>
    </message>
    <message>
        <source>Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the six parameter options); an authority&apos;s: gulf (Gulf Region), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings window&apos;s list. Default: kuwait.</source>
        <translation>Kaedah pengiraan: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait atau custom (enam pilihan parameter); kaedah pihak berkuasa: gulf (Rantau Teluk), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turki), tehran (Institut Geofizik), jafari (Syiah Ithna Asyariah, Qum), uoif (Perancis), russia, tunisia, algeria, morocco atau jordan; makkah-ramadan (Umm al-Qura dengan Isyak 120 minit dalam Ramadan, mengikut tarikh Hijrah dan --hijri-correction); atau satu item daripada senarai dalam tetingkap tetapan. Lalai: kuwait.</translation>
    </message>
    <message>
        <source>time=minutes,...</source>
        <translation>time=minutes,...</translation>
    </message>
    <message>
        <source>Whole minutes added to times on top of the method&apos;s, from -59 to 59: fajr, sunrise, dhuhr, asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.</source>
        <translation>Minit penuh yang ditambah pada waktu di atas nilai kaedah, dari -59 hingga 59: fajr, sunrise, dhuhr, asr, maghrib dan isha, cth. fajr=2,isha=-1. Lalai: tiada.</translation>
    </message>
    <message>
        <source>--adjust: &quot;%1&quot; is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.</source>
        <translation>--adjust: &quot;%1&quot; bukan senarai time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; setiap satu sekali; minit penuh dari -59 hingga 59), cth. fajr=2,isha=-1.</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>rule</translation>
    </message>
    <message>
        <source>Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: shafii.</source>
        <translation>Kaedah fiqah untuk Asar: shafii (Syafie (piawai)) atau hanafi. Lalai: shafii.</translation>
    </message>
    <message>
        <source>Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.</source>
        <translation>Kaedah pelarasan untuk latitud tinggi: none (Tiada pelarasan), midnight (Pertengahan Malam), seventh (Satu Pertujuh Malam) atau angle (Sudut/1/60 Malam). Lalai: none.</translation>
    </message>
    <message>
        <source>The city named in the title. Default: Al-Fahaheel.</source>
        <translation>Bandar yang dinamakan dalam tajuk. Lalai: Al-Fahaheel.</translation>
    </message>
    <message>
        <source>The country named in the title. Default: Kuwait.</source>
        <translation>Negara yang dinamakan dalam tajuk. Lalai: Kuwait.</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.</source>
        <translation>Minit selepas zawal (gelincir matahari) untuk Zohor, dengan setiap kaedah. Lalai: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle is empty (&apos;&apos;). Default: 1.0.</source>
        <translation>Tetapan Tersuai: minit selepas matahari terbenam untuk Maghrib, digunakan apabila --maghrib-angle kosong (&apos;&apos;). Lalai: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (&apos;&apos;). Default: 1.0; makkah sets 90.0.</source>
        <translation>Tetapan Tersuai: minit selepas Maghrib untuk Isyak, digunakan apabila --isha-angle kosong (&apos;&apos;). Lalai: 1.0; makkah menetapkan 90.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Fajr. Default: 12.0.</source>
        <translation>Tetapan Tersuai: sudut untuk Subuh. Lalai: 12.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Maghrib; empty (&apos;&apos;) leaves Maghrib at --maghrib-minutes, as an empty edit does in the window. Default: 1.0.</source>
        <translation>Tetapan Tersuai: sudut untuk Maghrib; kosong (&apos;&apos;) mengekalkan Maghrib pada --maghrib-minutes, sama seperti kotak suntingan kosong dalam tetingkap. Lalai: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Isha; empty (&apos;&apos;) leaves Isha at --isha-minutes, as an empty edit does in the window. Default: 17.5.</source>
        <translation>Tetapan Tersuai: sudut untuk Isyak; kosong (&apos;&apos;) mengekalkan Isyak pada --isha-minutes, sama seperti kotak suntingan kosong dalam tetingkap. Lalai: 17.5.</translation>
    </message>
    <message>
        <source>Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.</source>
        <translation>Nyahtanda Bundarkan Zon Waktu: zon waktu yang diperoleh daripada --place mengekalkan pecahan jamnya.</translation>
    </message>
    <message>
        <source>Tick Summer Time: each date takes its clock offset, summer time included, from the time zone of --zone, else of --place, else of this computer; --tz is then not read.</source>
        <translation>Tandakan Waktu Musim Panas: setiap tarikh mengambil ofset jamnya, termasuk waktu musim panas, daripada zon waktu --zone, jika tiada daripada --place, jika tiada daripada komputer ini; --tz kemudiannya tidak dibaca.</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>zone</translation>
    </message>
    <message>
        <source>The place&apos;s time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the zone of --place, else this computer&apos;s.</source>
        <translation>Zon waktu tempat itu, ID IANA seperti Europe/Oslo; turut menghidupkan --summer-time. Lalai: zon --place, jika tiada zon komputer ini.</translation>
    </message>
    <message>
        <source>City, Country</source>
        <translation>City, Country</translation>
    </message>
    <message>
        <source>A place of world.db, split at its last comma into city and country (a city may hold commas, a country does not); the country also by its ISO code (GB) or common English name (United Kingdom). Sets the city, country, latitude and longitude as the settings window&apos;s city grid shows them, the place&apos;s elevation, the place&apos;s zone for --summer-time and, without --tz, the time zone from the longitude, as a double click on the grid does. --city, --country, --lat, --lon, --elevation and --zone given as well win.</source>
        <translation>Satu tempat dalam world.db, dipisahkan pada koma terakhirnya kepada bandar dan negara (nama bandar boleh mengandungi koma, nama negara tidak); negara juga boleh diberi dengan kod ISO (GB) atau nama Inggerisnya yang lazim (United Kingdom). Menetapkan bandar, negara, latitud dan longitud seperti yang dipaparkan oleh grid bandar dalam tetingkap tetapan, ketinggian tempat itu, zon tempat itu untuk --summer-time dan, tanpa --tz, zon waktu daripada longitud, sama seperti klik dua kali pada grid. --city, --country, --lat, --lon, --elevation dan --zone yang turut diberikan akan diutamakan.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. Default: the user&apos;s.</source>
        <translation>Tetapan setempat (locale) bagi nombor yang dibaca dan bagi tarikh serta waktu yang ditulis, seperti en_GB, de_DE atau C. Lalai: tetapan setempat pengguna.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>text: the memo&apos;s text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) where a day has no such time, then the city, country, latitude, longitude and time zone. The second field, Hijri, is the day&apos;s Hijri date as YYYY-MM-DD in Hijri numbers (with --hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, each prayer&apos;s congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, with --output): a page a month, the table a mosque pins up. Default: text.</source>
        <translation>text: teks memo. csv atau json: satu baris (objek) sehari dengan tarikh (YYYY-MM-DD), N.T., C.T., Subuh, Syuruk, Zohor, Asar, Matahari Terbenam, Maghrib, Isyak dan Tengah Malam sebagai HH:MM, kosong (null) jika hari itu tiada waktu tersebut, kemudian bandar, negara, latitud, longitud dan zon waktu. Medan kedua, Hijrah, ialah tarikh Hijrah hari itu sebagai YYYY-MM-DD dalam angka Hijrah (dengan --hijri-correction). Dengan --imsak, Imsak menyusul selepas medan tarikh, sebelum N.T. Dengan --iqama, waktu iqamah setiap solat menyusul selepas waktunya (SubuhIqamah ... IsyakIqamah). pdf (month sahaja, dengan --output): satu halaman sebulan, jadual yang ditampal di masjid. Lalai: text.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>month: this many months from the one given, a page each in a PDF. Default: 1.</source>
        <translation>month: bilangan bulan bermula dari bulan yang diberi, satu halaman bagi setiap bulan dalam PDF. Lalai: 1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>month --format pdf: the PDF file to write.</source>
        <translation>month --format pdf: fail PDF yang hendak ditulis.</translation>
    </message>
    <message>
        <source>Tick Show Hijri Date: the text&apos;s title names the Hijri date after the date, and a timetable has a Hijri column after the date.</source>
        <translation>Tandakan Papar Tarikh Hijrah: tajuk teks menyebut tarikh Hijrah selepas tarikh, dan jadual waktu mempunyai lajur Hijrah selepas tarikh.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.</source>
        <translation>Pembetulan Tarikh Hijrah: hari yang ditambah pada tarikh Umm al-Qura, dari -2 hingga 2. Lalai: 0.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an Imsak row above Fajr, a timetable an Imsak column after the date columns.</source>
        <translation>Tandakan Papar Imsak dengan Imsak sebanyak ini minit sebelum Subuh, dari 0 hingga 30: laporan mempunyai baris Imsak di atas Subuh, manakala jadual waktu mempunyai lajur Imsak selepas lajur tarikh.</translation>
    </message>
    <message>
        <source>prayer=minutes|HH:MM,...</source>
        <translation>prayer=minutes|HH:MM,...</translation>
    </message>
    <message>
        <source>Tick Show Congregation Times: a timetable has each prayer&apos;s congregation (iqama) after its time, Friday&apos;s Dhuhr at Jumu&apos;ah&apos;s. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the call is the call&apos;s own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</source>
        <translation>Tandakan Papar Waktu Iqamah: jadual waktu memaparkan iqamah (solat berjemaah) setiap solat selepas waktunya, dan bagi Zohor hari Jumaat, iqamah Jumaat. Bagi setiap solat (fajr, dhuhr, asr, maghrib, isha, jumuah) minit penuh selepas azan, dari 0 hingga 120, atau waktu tetap HH:MM (waktu yang lebih awal daripada azan menjadi waktu azan itu sendiri), cth. fajr=20,jumuah=13:30; senarai kosong mengekalkan semuanya. Lalai bagi setiap satu: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</translation>
    </message>
    <message>
        <source> (orvanta --help lists the options)</source>
        <translation> (orvanta --help menyenaraikan pilihan)</translation>
    </message>
    <message>
        <source>give a command: report, timetable N, month YYYY-MM or qibla</source>
        <translation>berikan satu perintah: report, timetable N, month YYYY-MM atau qibla</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: the commands are report, timetable N, month YYYY-MM, places TEXT and qibla</source>
        <translation>perintah tidak dikenali &apos;%1&apos;: perintah yang ada ialah report, timetable N, month YYYY-MM, places TEXT dan qibla</translation>
    </message>
    <message>
        <source>timetable needs a number of days, as in: orvanta timetable 30</source>
        <translation>timetable memerlukan bilangan hari, seperti: orvanta timetable 30</translation>
    </message>
    <message>
        <source>the number of days &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>bilangan hari &apos;%1&apos; bukan nombor bulat dari 1 hingga %2</translation>
    </message>
    <message>
        <source>a timetable of %1 days from %2 would run past %3, the last date there is</source>
        <translation>jadual waktu %1 hari dari %2 akan melepasi %3, tarikh terakhir yang ada</translation>
    </message>
    <message>
        <source>month needs a month written YYYY-MM, as in: orvanta month 2027-02</source>
        <translation>month memerlukan bulan yang ditulis YYYY-MM, seperti: orvanta month 2027-02</translation>
    </message>
    <message>
        <source>the month &apos;%1&apos; is not a month written YYYY-MM from %2 to %3</source>
        <translation>bulan &apos;%1&apos; bukan bulan yang ditulis YYYY-MM dari %2 hingga %3</translation>
    </message>
    <message>
        <source>--months &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>--months &apos;%1&apos; bukan nombor bulat dari 1 hingga %2</translation>
    </message>
    <message>
        <source>%1 months from %2 would run past %3, the last month there is</source>
        <translation>%1 bulan dari %2 akan melepasi %3, bulan terakhir yang ada</translation>
    </message>
    <message>
        <source>%1 is for month only: drop it</source>
        <translation>%1 hanya untuk month: buangkannya</translation>
    </message>
    <message>
        <source>month takes its month as YYYY-MM, not --date: drop --date</source>
        <translation>month mengambil bulannya sebagai YYYY-MM, bukan --date: buang --date</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE: a PDF is not written to the terminal</source>
        <translation>--format pdf memerlukan --output FILE: PDF tidak ditulis ke terminal</translation>
    </message>
    <message>
        <source>--output is for --format pdf only: the other forms go to standard output</source>
        <translation>--output hanya untuk --format pdf: bentuk lain dihantar ke output piawai</translation>
    </message>
    <message>
        <source>the PDF could not be drawn: no graphics were started for it</source>
        <translation>PDF tidak dapat dilukis: tiada grafik dimulakan untuknya</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumen tidak dijangka &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos; is not a date written YYYY-MM-DD from %2 to %3</source>
        <translation>--date &apos;%1&apos; bukan tarikh yang ditulis YYYY-MM-DD dari %2 hingga %3</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is none of: %3</source>
        <translation>%1 &apos;%2&apos; bukan salah satu daripada: %3</translation>
    </message>
    <message>
        <source>--hijri-correction &apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>--hijri-correction &apos;%1&apos; bukan nombor bulat dari %2 hingga %3</translation>
    </message>
    <message>
        <source>--imsak &apos;%1&apos; is not a whole number of minutes from %2 to %3</source>
        <translation>--imsak &apos;%1&apos; bukan bilangan minit bulat dari %2 hingga %3</translation>
    </message>
    <message>
        <source>--iqama: &quot;%1&quot; is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. fajr=20,jumuah=13:30.</source>
        <translation>--iqama: &quot;%1&quot; bukan prayer=minutes atau prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha atau jumuah, setiap satu sekali; minit penuh dari 0 hingga 120, waktu dari 00:00 hingga 23:59), cth. fajr=20,jumuah=13:30.</translation>
    </message>
    <message>
        <source>qibla is written as text only: drop --format</source>
        <translation>qibla hanya ditulis sebagai teks: buang --format</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not the name of a locale, such as en_GB or de_DE</source>
        <translation>--locale &apos;%1&apos; bukan nama tetapan setempat, seperti en_GB atau de_DE</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; is not written &quot;City, Country&quot;</source>
        <translation>--place &apos;%1&apos; tidak ditulis &quot;City, Country&quot;</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches no place in %2</source>
        <translation>--place &apos;%1&apos; tidak sepadan dengan mana-mana tempat dalam %2</translation>
    </message>
    <message>
        <source> (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)</source>
        <translation> (%1 baris dengan nama itu diketepikan: latitud atau longitudnya bukan nombor yang sah di Bumi)</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches %2 places in %3; give --city, --lat and --lon of one of them:</source>
        <translation>--place &apos;%1&apos; sepadan dengan %2 tempat dalam %3; berikan --city, --lat dan --lon salah satu daripadanya:</translation>
    </message>
    <message>
        <source>; did you mean: %1</source>
        <translation>; adakah maksud anda: %1</translation>
    </message>
    <message>
        <source>places needs a part of a name, as in: orvanta places london</source>
        <translation>places memerlukan sebahagian daripada nama, seperti: orvanta places london</translation>
    </message>
    <message>
        <source>places &apos;%1&apos; matches no place in %2</source>
        <translation>places &apos;%1&apos; tidak sepadan dengan mana-mana tempat dalam %2</translation>
    </message>
    <message>
        <source>... and %1 more: give more of the name, or &quot;City, Country&quot; to narrow it to a country, or --all to list them all</source>
        <translation>... dan %1 lagi: berikan lebih banyak daripada nama itu, atau &quot;City, Country&quot; untuk menghadkannya kepada satu negara, atau --all untuk menyenaraikan semuanya</translation>
    </message>
    <message>
        <source>places: list every match, not only the first 50.</source>
        <translation>places: senaraikan setiap padanan, bukan hanya 50 yang pertama.</translation>
    </message>
    <message>
        <source>places does not use %1: drop it</source>
        <translation>places tidak menggunakan %1: buangkannya</translation>
    </message>
    <message>
        <source>--all is for places only: drop it</source>
        <translation>--all hanya untuk places: buangkannya</translation>
    </message>
    <message>
        <source>places needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>places memerlukan world.db, yang tiada dalam folder kerja, di sebelah program, mahupun dalam folder datanya (share/orvanta).</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number in the form of --locale, such as 15 or 17.5</source>
        <translation>%1 &apos;%2&apos; bukan nombor dalam bentuk --locale, seperti 15 atau 17.5</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not known; orvanta --list-zones lists the ids this computer knows</source>
        <translation>zon waktu &quot;%1&quot; tidak dikenali; orvanta --list-zones menyenaraikan ID yang dikenali oleh komputer ini</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists the ids)</source>
        <translation>Waktu Musim Panas memerlukan zon waktu: berikan --zone, seperti Europe/Oslo (orvanta --list-zones menyenaraikan ID)</translation>
    </message>
    <message>
        <source>Print the time-zone ids that --zone takes, one a line, and exit.</source>
        <translation>Cetak ID zon waktu yang diterima oleh --zone, satu sebaris, kemudian keluar.</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); add --summer-time to use them.</source>
        <translation>Jam di %1 menunjukkan %2 pada %3 (%4); tambah --summer-time untuk menggunakannya.</translation>
    </message>
    <message>
        <source>%1 is not used by %2</source>
        <translation>%1 tidak digunakan oleh %2</translation>
    </message>
    <message>
        <source>%1 is not used by %2 while %3 holds an angle; give %3 &apos;&apos; to use the minutes</source>
        <translation>%1 tidak digunakan oleh %2 selagi %3 memegang sudut; berikan %3 &apos;&apos; untuk menggunakan minit</translation>
    </message>
    <message>
        <source>there is no display to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>tiada paparan untuk membuka tetingkap; berikan satu perintah untuk mencetak waktu di sini, seperti: orvanta report (orvanta --help menyenaraikan pilihan)</translation>
    </message>
    <message>
        <source>cannot open the display %1 to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>tidak dapat membuka paparan %1 untuk membuka tetingkap; berikan satu perintah untuk mencetak waktu di sini, seperti: orvanta report (orvanta --help menyenaraikan pilihan)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>tidak dapat menulis output: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>ralat tulis</translation>
    </message>
    <message>
        <source>--place needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>--place memerlukan world.db, yang tiada dalam folder kerja, di sebelah program, mahupun dalam folder datanya (share/orvanta).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, fr or ms. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. CSV and JSON keep English names.</source>
        <translation>Bahasa bantuan, mesej dan laporan teks: en, ar, id, ur, tr, bn, fa, fr atau ms. Lalai: bahasa persekitaran (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), jika tiada bahasa Inggeris. CSV dan JSON mengekalkan nama dalam bahasa Inggeris.</translation>
    </message>
    <message>
        <source>The language &apos;%1&apos; is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.</source>
        <translation>Bahasa &apos;%1&apos; tidak dikenali: gunakan en, ar, id, ur, tr, bn, fa, fr atau ms.</translation>
    </message>
    <message>
        <source>The digits of the text report and the month&apos;s PDF: own (the language&apos;s, the default) or latin (0-9). CSV and JSON always write 0-9.</source>
        <translation>Angka laporan teks dan PDF bulan: own (angka bahasa itu sendiri, lalai) atau latin (0-9). CSV dan JSON sentiasa menulis 0-9.</translation>
    </message>
    <message>
        <source>The clock of the times of the text report and the month&apos;s PDF: 24 (the default) or 12, with the language&apos;s AM and PM. CSV and JSON always write the 24-hour clock.</source>
        <translation>Jam bagi waktu dalam laporan teks dan PDF bulan: 24 (lalai) atau 12, dengan PG dan PTG bahasa itu. CSV dan JSON sentiasa menulis jam 24 jam.</translation>
    </message>
</context>
<context>
    <name>Geolocation</name>
    <message>
        <source>JSON Error (0)
Unable to read data from JSON!
</source>
        <translation>Ralat JSON (0)
Tidak dapat membaca data daripada JSON!
</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>Papar kad lokasi</translation>
    </message>
    <message>
        <source>in the file %1, in the section [geolocation], the line %2=%3</source>
        <translation>dalam fail %1, dalam bahagian [geolocation], baris %2=%3</translation>
    </message>
    <message>
        <source>in the registry key %1, under geolocation, the string value %2 set to %3</source>
        <translation>dalam kunci registri %1, di bawah geolocation, nilai rentetan %2 ditetapkan kepada %3</translation>
    </message>
    <message>
        <source>Location detection needs an access key for the IP-geolocation service, and none is set.
Put %1, then press &quot;Detect Location&quot; again.</source>
        <translation>Pengesanan lokasi memerlukan kunci akses untuk perkhidmatan geolokasi IP, tetapi tiada kunci ditetapkan.
Letakkan %1, kemudian tekan “Kesan Lokasi” sekali lagi.</translation>
    </message>
    <message>
        <source>Location detection failed: the service refused the request (code %1).
%2</source>
        <translation>Pengesanan lokasi gagal: perkhidmatan menolak permintaan (kod %1).
%2</translation>
    </message>
    <message>
        <source>
The plan of this access key allows only plain HTTP. To use it, put %1 (the access key then travels unencrypted).</source>
        <translation>
Pelan kunci akses ini hanya membenarkan HTTP biasa. Untuk menggunakannya, letakkan %1 (kunci akses kemudiannya dihantar tanpa penyulitan).</translation>
    </message>
    <message>
        <source>Location detection failed: the service gave no position for this address.
The settings, the city grid and the location card are unchanged.</source>
        <translation>Pengesanan lokasi gagal: perkhidmatan tidak memberikan kedudukan untuk alamat ini.
Tetapan, grid bandar dan kad lokasi tidak berubah.</translation>
    </message>
    <message>
        <source>Location detection failed: %1</source>
        <translation>Pengesanan lokasi gagal: %1</translation>
    </message>
    <message>
        <source>The country flag could not be loaded: %1</source>
        <translation>Bendera negara tidak dapat dimuatkan: %1</translation>
    </message>
    <message>
        <source>the service did not answer in time.</source>
        <translation>perkhidmatan tidak menjawab dalam masa yang ditetapkan.</translation>
    </message>
    <message>
        <source>the service could not be reached. Check the internet connection.</source>
        <translation>perkhidmatan tidak dapat dihubungi. Semak sambungan internet.</translation>
    </message>
    <message>
        <source>no secure connection to the service could be made.</source>
        <translation>sambungan selamat ke perkhidmatan tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>the address, or one that the service redirected to, is not an http or https address.</source>
        <translation>alamat itu, atau alamat yang dialihkan oleh perkhidmatan, bukan alamat http atau https.</translation>
    </message>
    <message>
        <source>the reply was far larger than expected.</source>
        <translation>balasan jauh lebih besar daripada yang dijangka.</translation>
    </message>
    <message>
        <source>the request was cancelled.</source>
        <translation>permintaan telah dibatalkan.</translation>
    </message>
    <message>
        <source>no complete reply came from the service.</source>
        <translation>tiada balasan lengkap diterima daripada perkhidmatan.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The reply is larger than %1 bytes</source>
        <translation>Balasan lebih besar daripada %1 bait</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>The HTTP library could not be started</source>
        <translation>Pustaka HTTP tidak dapat dimulakan</translation>
    </message>
    <message>
        <source>The reply nests deeper than %1 levels</source>
        <translation>Balasan bersarang lebih dalam daripada %1 tahap</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; bukan nilai boolean yang sah</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Benar</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Palsu</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(kosong)</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>Universiti Sains Islam, Karachi</translation>
    </message>
    <message>
        <source>Islamic Society of North America (ISNA)</source>
        <translation>Persatuan Islam Amerika Utara (ISNA)</translation>
    </message>
    <message>
        <source>Muslim World League (MWL)</source>
        <translation>Liga Muslim Sedunia (MWL)</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah</source>
        <translation>Umm al-Qura, Makkah</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Pihak Berkuasa Am Ukur Mesir</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>Tetapan Tersuai</translation>
    </message>
    <message>
        <source>Gulf Region</source>
        <translation>Rantau Teluk</translation>
    </message>
    <message>
        <source>Dubai (United Arab Emirates)</source>
        <translation>Dubai (Emiriah Arab Bersatu)</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Qatar</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <translation>Moonsighting Committee</translation>
    </message>
    <message>
        <source>Singapore (MUIS)</source>
        <translation>Singapura (MUIS)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <translation>Malaysia (JAKIM)</translation>
    </message>
    <message>
        <source>Indonesia (Kemenag)</source>
        <translation>Indonesia (Kemenag)</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <translation>Turki (Diyanet)</translation>
    </message>
    <message>
        <source>Tehran (Institute of Geophysics)</source>
        <translation>Tehran (Institut Geofizik)</translation>
    </message>
    <message>
        <source>Shia Ithna Ashari (Qum)</source>
        <translation>Syiah Ithna Asyariah (Qum)</translation>
    </message>
    <message>
        <source>France (UOIF, 12 degrees)</source>
        <translation>Perancis (UOIF, 12 darjah)</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunisia</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Algeria</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maghribi</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Jordan</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah (Ramadan: Isha 120 min)</source>
        <translation>Umm al-Qura, Makkah (Ramadan: Isyak 120 min)</translation>
    </message>
    <message>
        <source>Shafii (standard)</source>
        <translation>Syafie (piawai)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>Hanafi</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Tiada pelarasan</translation>
    </message>
    <message>
        <source>Middle Of Night</source>
        <translation>Pertengahan Malam</translation>
    </message>
    <message>
        <source>Seventh Of Night</source>
        <translation>Satu Pertujuh Malam</translation>
    </message>
    <message>
        <source>Angle/60th Of Night</source>
        <translation>Sudut/1/60 Malam</translation>
    </message>
</context>
<context>
    <name>LocationCard</name>
    <message>
        <source>IP:</source>
        <translation>IP:</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>Nama Negara:</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Nama Negara</translation>
    </message>
    <message>
        <source>IP Type:</source>
        <translation>Jenis IP:</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>Jenis IP</translation>
    </message>
    <message>
        <source>Region Name:</source>
        <translation>Nama Wilayah:</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>Nama Wilayah</translation>
    </message>
    <message>
        <source>Continent Code:</source>
        <translation>Kod Benua:</translation>
    </message>
    <message>
        <source>Continent Code</source>
        <translation>Kod Benua</translation>
    </message>
    <message>
        <source>City Name:</source>
        <translation>Nama Bandar:</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Nama Bandar</translation>
    </message>
    <message>
        <source>Continent Name:</source>
        <translation>Nama Benua:</translation>
    </message>
    <message>
        <source>Continent Name</source>
        <translation>Nama Benua</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Poskod:</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Poskod</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Kod Negara:</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Kod Negara</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Latitud:</translation>
    </message>
    <message>
        <source>Region Code:</source>
        <translation>Kod Wilayah:</translation>
    </message>
    <message>
        <source>Region Code</source>
        <translation>Kod Wilayah</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Longitud:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Geoname ID:</source>
        <translation>ID GeoNames:</translation>
    </message>
    <message>
        <source>Geoname ID</source>
        <translation>ID GeoNames</translation>
    </message>
    <message>
        <source>Capital:</source>
        <translation>Ibu Negara:</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Ibu Negara</translation>
    </message>
    <message>
        <source>Language Code:</source>
        <translation>Kod Bahasa:</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>Kod Bahasa</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>Nama Bahasa:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Nama Bahasa</translation>
    </message>
    <message>
        <source>Language Native:</source>
        <translation>Nama Asal Bahasa:</translation>
    </message>
    <message>
        <source>Language Native</source>
        <translation>Nama Asal Bahasa</translation>
    </message>
    <message>
        <source>Calling Code:</source>
        <translation>Kod Panggilan:</translation>
    </message>
    <message>
        <source>Flag Emoji:</source>
        <translation>Emoji Bendera:</translation>
    </message>
    <message>
        <source>Country Flag Emoji</source>
        <translation>Emoji Bendera Negara</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zon Waktu:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zon Waktu</translation>
    </message>
    <message>
        <source>Flag Emoji Unicode:</source>
        <translation>Unicode Emoji Bendera:</translation>
    </message>
    <message>
        <source>Country Flag Emoji Unicode</source>
        <translation>Unicode Emoji Bendera Negara</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL</source>
        <translation>Data: geonames.org, CC BY 4.0, diubah suai; timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>DB Error (0)
Unable to read data from DB!
</source>
        <translation>Ralat DB (0)
Tidak dapat membaca data daripada DB!
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a query ran longer than %1 seconds and was stopped; the file does not look like world.db</source>
        <translation>satu pertanyaan berjalan lebih lama daripada %1 saat dan dihentikan; fail itu tidak kelihatan seperti world.db</translation>
    </message>
    <message>
        <source>a row holds a text longer than %1 bytes; the file does not look like world.db</source>
        <translation>satu baris mengandungi teks lebih panjang daripada %1 bait; fail itu tidak kelihatan seperti world.db</translation>
    </message>
    <message>
        <source>the rows found hold more than %1 MB of text; the file does not look like world.db</source>
        <translation>baris yang ditemui mengandungi lebih daripada %1 MB teks; fail itu tidak kelihatan seperti world.db</translation>
    </message>
</context>
<context>
    <name>Prayers</name>
    <message>
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Syuruk</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Zohor</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Terbenam</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isyak</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Day</source>
        <translation>Hari</translation>
    </message>
    <message>
        <source>Fridays are shaded and bold; a bar before the date marks a day of Ramadan.</source>
        <translation>Hari Jumaat berlorek dan bercetak tebal; bar sebelum tarikh menandakan hari dalam bulan Ramadan.</translation>
    </message>
    <message>
        <source>Made by Orvanta on %1</source>
        <translation>Dihasilkan oleh Orvanta pada %1</translation>
    </message>
    <message>
        <source>Prayer times, %1, %2</source>
        <translation>Waktu solat, %1, %2</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>cannot write the PDF %1</source>
        <translation>tidak dapat menulis PDF %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Memaparkan bantuan tentang pilihan baris perintah.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Memaparkan bantuan termasuk pilihan khusus Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Memaparkan maklumat versi.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Pilihan &apos;%1&apos; tidak dikenali.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Pilihan tidak dikenali: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Tiada nilai selepas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nilai tidak dijangka selepas &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Penggunaan: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Pilihan:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumen:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[pilihan]</translation>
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
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Guna</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tetap Semula</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Pulihkan Lalai</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ya</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Tidak</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Cuba Lagi</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Abaikan</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>DB Error (0)
Unable to read data from DB, make sure the query is meaningful!
</source>
        <translation>Ralat DB (0)
Tidak dapat membaca data daripada DB, pastikan pertanyaan itu bermakna!
</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Tengah Malam</translation>
    </message>
    <message>
        <source>High Lat. method: </source>
        <translation>Kaedah latitud tinggi: </translation>
    </message>
    <message>
        <source>Asr method: </source>
        <translation>Kaedah Asar: </translation>
    </message>
    <message>
        <source>Calculation method: </source>
        <translation>Kaedah pengiraan: </translation>
    </message>
    <message>
        <source>Adjustments: %1 minutes</source>
        <translation>Pelarasan: %1 minit</translation>
    </message>
    <message>
        <source>Elevation: %1 m</source>
        <translation>Ketinggian: %1 m</translation>
    </message>
    <message>
        <source>Prayer times for date </source>
        <translation>Waktu solat bagi tarikh </translation>
    </message>
    <message>
        <source>Prayer times for dates from </source>
        <translation>Waktu solat bagi tarikh dari </translation>
    </message>
    <message>
        <source> to </source>
        <translation> hingga </translation>
    </message>
    <message>
        <source> using timezone </source>
        <translation> menggunakan zon waktu </translation>
    </message>
    <message>
        <source> and Latitude </source>
        <translation> dan Latitud </translation>
    </message>
    <message>
        <source> and Longitude </source>
        <translation> dan Longitud </translation>
    </message>
    <message>
        <source> for the city of </source>
        <translation> bagi bandar </translation>
    </message>
    <message>
        <source> in the country of </source>
        <translation> di negara </translation>
    </message>
    <message>
        <source>Hijri date: </source>
        <translation>Tarikh Hijrah: </translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>Hijrah</translation>
    </message>
    <message>
        <source>Imsak</source>
        <translation>Imsak</translation>
    </message>
    <message>
        <source>Iqama</source>
        <translation>Iqamah</translation>
    </message>
    <message>
        <source>Length of the night: </source>
        <translation>Panjang malam: </translation>
    </message>
    <message>
        <source>First third of the night ends at: </source>
        <translation>Satu pertiga pertama malam berakhir pada: </translation>
    </message>
    <message>
        <source>Second third of the night ends at: </source>
        <translation>Satu pertiga kedua malam berakhir pada: </translation>
    </message>
    <message>
        <source>Length of third of the night: </source>
        <translation>Panjang satu pertiga malam: </translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)</source>
        <translation>N.T = Fajar Nautika (Fajar Sadiq الفجر الصادق)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at </source>
        <translation>Fajar Sadiq ialah waktu sebenar solat Subuh, bukan Fajar Astronomi pada </translation>
    </message>
    <message>
        <source>C.T = Civil Twilight (Al-Isfar) الإسفار</source>
        <translation>C.T = Fajar Sivil (Al-Isfar) الإسفار</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq starts at: </source>
        <translation>Fajar Sadiq bermula pada: </translation>
    </message>
    <message>
        <source>Al-Isfar starts at: </source>
        <translation>Al-Isfar bermula pada: </translation>
    </message>
    <message>
        <source> and ends at: </source>
        <translation> dan berakhir pada: </translation>
    </message>
    <message>
        <source> Sunrise.</source>
        <translation> Syuruk.</translation>
    </message>
    <message>
        <source>Dhuha prayer time starts at: </source>
        <translation>Waktu solat Dhuha bermula pada: </translation>
    </message>
    <message>
        <source>Date 		</source>
        <translation>Tarikh 		</translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق</source>
        <translation>N.T = Fajar Nautika = Fajar Sadiq الفجر الصادق</translation>
    </message>
    <message>
        <source>C.T = Civil Twilight = Al-Isfar الإسفار</source>
        <translation>C.T = Fajar Sivil = Al-Isfar الإسفار</translation>
    </message>
    <message>
        <source>Latitude %1, Longitude %2</source>
        <translation>Latitud %1, Longitud %2</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Zon waktu: %1</translation>
    </message>
    <message>
        <source>A timetable can cover at most %1 days and must end by %2.
Please enter a smaller number of days.</source>
        <translation>Jadual waktu boleh meliputi paling banyak %1 hari dan mesti berakhir selewat-lewatnya %2.
Sila masukkan bilangan hari yang lebih kecil.</translation>
    </message>
    <message>
        <source>A high-latitude method in the Settings (&quot;Middle Of Night&quot;, &quot;Seventh Of Night&quot; or &quot;Angle/60th Of Night&quot;) fills Fajr, Maghrib and Isha on days that have a sunrise and a sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.</source>
        <translation>Kaedah latitud tinggi dalam Tetapan (“Pertengahan Malam”, “Satu Pertujuh Malam” atau “Sudut/1/60 Malam”) mengisi Subuh, Maghrib dan Isyak pada hari yang mempunyai matahari terbit dan terbenam. Tiada kaedah yang mengisi N.T. (matahari 12 darjah di bawah ufuk), C.T. (6 darjah) atau Tengah Malam (daripada Matahari Terbenam dan N.T.): lajur-lajur ini kekal kosong pada hari matahari tidak turun serendah itu.</translation>
    </message>
    <message>
        <source>One day of this timetable, %1, has no time in one or more columns: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>Satu hari dalam jadual waktu ini, %1, tidak mempunyai waktu dalam satu atau lebih lajur: pada latitud ini matahari tidak turun cukup jauh di bawah ufuk pada hari itu, atau tidak terbit atau terbenam.

</translation>
    </message>
    <message>
        <source>This day has no time in one or more rows: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>Hari berkenaan tidak mempunyai waktu dalam satu atau lebih baris: pada latitud ini matahari tidak turun cukup jauh di bawah ufuk pada hari itu, atau tidak terbit atau terbenam.

</translation>
    </message>
    <message>
        <source>%1 days of this timetable have no time in one or more columns, the first on %2 and the last on %3: at this latitude the sun does not go far enough below the horizon on those days, or does not rise or set.

</source>
        <translation>%1 hari dalam jadual waktu ini tidak mempunyai waktu dalam satu atau lebih lajur, yang pertama pada %2 dan yang terakhir pada %3: pada latitud ini matahari tidak turun cukup jauh di bawah ufuk pada hari-hari tersebut, atau tidak terbit atau terbenam.

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Zone Error (0)
Only numbers are accepted!
</source>
        <translation>Ralat Zon Waktu (0)
Hanya nombor diterima!
</translation>
    </message>
    <message>
        <source>The latitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Latitud %1 di luar julat: masukkan nilai dari %2 hingga %3.</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Longitud %1 di luar julat: masukkan nilai dari %2 hingga %3.</translation>
    </message>
    <message>
        <source>The time zone %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Zon waktu %1 di luar julat: masukkan nilai dari %2 hingga %3.</translation>
    </message>
    <message>
        <source>The elevation %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Ketinggian %1 di luar julat: masukkan nilai dari %2 hingga %3.</translation>
    </message>
    <message>
        <source>The text in %1 is not a number: enter a value from %2 to %3.</source>
        <translation>Teks dalam %1 bukan nombor: masukkan nilai dari %2 hingga %3.</translation>
    </message>
    <message>
        <source>The value %1 in %2 is out of range: enter a value from %3 to %4.</source>
        <translation>Nilai %1 dalam %2 di luar julat: masukkan nilai dari %3 hingga %4.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Time-Zone</source>
        <translation>Zon Waktu</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>Ketinggian (m)</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes</source>
        <translation>Minit-Zohor</translation>
    </message>
    <message>
        <source>Maghrib-Minutes</source>
        <translation>Minit-Maghrib</translation>
    </message>
    <message>
        <source>Isha-Minutes</source>
        <translation>Minit-Isyak</translation>
    </message>
    <message>
        <source>Fajr-Angle</source>
        <translation>Sudut-Subuh</translation>
    </message>
    <message>
        <source>Maghrib-Angle</source>
        <translation>Sudut-Maghrib</translation>
    </message>
    <message>
        <source>Isha-Angle</source>
        <translation>Sudut-Isyak</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); tick Summer Time to use them.</source>
        <translation>Jam di %1 menunjukkan %2 pada %3 (%4); tandakan Waktu Musim Panas untuk menggunakannya.</translation>
    </message>
    <message>
        <source>Fajr 19.5 degrees, Isha 90 minutes after Maghrib</source>
        <translation>Subuh 19.5 darjah, Isyak 90 minit selepas Maghrib</translation>
    </message>
    <message>
        <source>Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes</source>
        <translation>Subuh 18.2 darjah, Isyak 18.2 darjah; Syuruk -3, Zohor +3, Asar +3, Maghrib +3 minit</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 90 minutes after Maghrib</source>
        <translation>Subuh 18 darjah, Isyak 90 minit selepas Maghrib</translation>
    </message>
    <message>
        <source>Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 degrees no further than a seventh of the night from sunrise and sunset</source>
        <translation>Subuh dan Isyak mengikut latitud dan musim; Zohor +5, Maghrib +3 minit; melebihi 55 darjah tidak lebih jauh daripada satu pertujuh malam dari matahari terbit dan terbenam</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute</source>
        <translation>Subuh 20 darjah, Isyak 18 darjah; Zohor +1 minit</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down</source>
        <translation>Subuh 18 darjah, Isyak 18 darjah; Zohor +1 minit; waktu solat dibundarkan ke atas, Syuruk ke bawah</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down</source>
        <translation>Subuh 20 darjah, Isyak 18 darjah; Subuh +2, Syuruk -2, Zohor +3, Asar +2, Maghrib +2, Isyak +2 minit; waktu solat dibundarkan ke atas, Syuruk ke bawah</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes</source>
        <translation>Subuh 18 darjah, Isyak 17 darjah; Syuruk -7, Zohor +5, Asar +4, Maghrib +7 minit</translation>
    </message>
    <message>
        <source>Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>Subuh 17.7 darjah, Maghrib 4.5 darjah, Isyak 14 darjah; tengah malam dari matahari terbenam hingga Subuh</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>Subuh 16 darjah, Maghrib 4 darjah, Isyak 14 darjah; tengah malam dari matahari terbenam hingga Subuh</translation>
    </message>
    <message>
        <source>Fajr 12 degrees, Isha 12 degrees</source>
        <translation>Subuh 12 darjah, Isyak 12 darjah</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Isha 15 degrees</source>
        <translation>Subuh 16 darjah, Isyak 15 darjah</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees</source>
        <translation>Subuh 18 darjah, Isyak 18 darjah</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees</source>
        <translation>Subuh 18 darjah, Isyak 17 darjah</translation>
    </message>
    <message>
        <source>Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; Sunrise, Sunset and Maghrib at the place&apos;s elevation</source>
        <translation>Subuh 19 darjah, Isyak 17 darjah; Syuruk -3, Zohor +5, Maghrib +4 minit; Syuruk, Matahari Terbenam dan Maghrib pada ketinggian tempat itu</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes</source>
        <translation>Subuh 18 darjah, Isyak 18 darjah; Maghrib +5 minit</translation>
    </message>
    <message>
        <source>Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of Ramadan by the Hijri date (with its correction); Dhuhr +1 minute</source>
        <translation>Subuh 18.5 darjah, Isyak 90 minit selepas Maghrib, 120 minit pada hari-hari Ramadan mengikut tarikh Hijrah (dengan pembetulannya); Zohor +1 minit</translation>
    </message>
    <message>
        <source>Qibla %1° from north, %2 km</source>
        <translation>Kiblat %1° dari utara, %2 km</translation>
    </message>
    <message>
        <source>Qibla: this place is the Kaaba itself</source>
        <translation>Kiblat: tempat ini ialah Kaabah itu sendiri</translation>
    </message>
    <message>
        <source>Qibla: any direction, %1 km (the Kaaba&apos;s antipode)</source>
        <translation>Kiblat: sebarang arah, %1 km (antipod Kaabah)</translation>
    </message>
    <message>
        <source>Qibla: south along the meridian of %1, %2 km</source>
        <translation>Kiblat: ke selatan sepanjang meridian %1, %2 km</translation>
    </message>
    <message>
        <source>Qibla: north along the meridian of %1, %2 km</source>
        <translation>Kiblat: ke utara sepanjang meridian %1, %2 km</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Pelarasan</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Syuruk</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Zohor</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isyak</translation>
    </message>
    <message>
        <source>Minutes added to each time on top of the calculation method&apos;s own, from -59 to 59 (&quot;my mosque calls Isha two minutes later&quot;). N.T., C.T., Sunset and the night keep their astronomical values.</source>
        <translation>Minit yang ditambah pada setiap waktu di atas nilai kaedah pengiraan itu sendiri, dari -59 hingga 59 (“masjid saya melaungkan azan Isyak dua minit lewat”). N.T., C.T., Matahari Terbenam dan waktu malam mengekalkan nilai astronominya.</translation>
    </message>
    <message>
        <source>Correct Sunrise, Sunset and Maghrib for elevation</source>
        <translation>Betulkan Syuruk, Matahari Terbenam dan Maghrib mengikut ketinggian</translation>
    </message>
    <message>
        <source>Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the place&apos;s elevation, as the &quot;Morocco&quot; method always does. Fajr, Isha and a Maghrib given as an angle stay as they are.</source>
        <translation>Ambil Syuruk, Matahari Terbenam dan Maghrib yang dikira dari matahari terbenam pada ufuk yang dilihat dari ketinggian tempat itu, seperti yang sentiasa dilakukan oleh kaedah “Morocco”. Subuh, Isyak dan Maghrib yang diberi sebagai sudut kekal seperti asal.</translation>
    </message>
    <message>
        <source>Show Imsak</source>
        <translation>Papar Imsak</translation>
    </message>
    <message>
        <source>Minutes before Fajr</source>
        <translation>Minit sebelum Subuh</translation>
    </message>
    <message>
        <source>Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted above: a row of the day&apos;s report and a column of the timetable, before N.T.</source>
        <translation>Imsak, akhir waktu bersahur, sebanyak ini minit (0 hingga 30) sebelum Subuh seperti yang dilaraskan di atas: satu baris dalam laporan harian dan satu lajur dalam jadual waktu, sebelum N.T.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Prayer Settings</source>
        <translation>Tetapan Solat</translation>
    </message>
    <message>
        <source>select prayer time calculation method</source>
        <translation>pilih kaedah pengiraan waktu solat</translation>
    </message>
    <message>
        <source>select Juristic method for calculating Asr prayer time</source>
        <translation>pilih kaedah fiqah untuk mengira waktu solat Asar</translation>
    </message>
    <message>
        <source>select adjusting method for higher latitude</source>
        <translation>pilih kaedah pelarasan untuk latitud tinggi</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Kaedah pengiraan</translation>
    </message>
    <message>
        <source>Asr method</source>
        <translation>Kaedah Asar</translation>
    </message>
    <message>
        <source>High latitude method</source>
        <translation>Kaedah latitud tinggi</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Bandar</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and Maghrib at the horizon seen from there, other methods when More Settings asks them to</source>
        <translation>Meter dari aras laut, dari -500 hingga 9000: kaedah Morocco mengambil Syuruk, Matahari Terbenam dan Maghrib pada ufuk yang dilihat dari situ, kaedah lain apabila diminta oleh Tetapan Lanjut</translation>
    </message>
    <message>
        <source>Detect Location</source>
        <translation>Kesan Lokasi</translation>
    </message>
    <message>
        <source>Detect location from IP, Requires internet connection.</source>
        <translation>Kesan lokasi daripada IP. Memerlukan sambungan internet.</translation>
    </message>
    <message>
        <source>Load Location</source>
        <translation>Muat Lokasi</translation>
    </message>
    <message>
        <source>Load coordinates of selected city</source>
        <translation>Muatkan koordinat bandar yang dipilih</translation>
    </message>
    <message>
        <source>Round Time Zone</source>
        <translation>Bundarkan Zon Waktu</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Waktu Musim Panas</translation>
    </message>
    <message>
        <source>Take each date&apos;s clock offset, summer time included, from the place&apos;s time zone</source>
        <translation>Ambil ofset jam bagi setiap tarikh, termasuk waktu musim panas, daripada zon waktu tempat itu</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zon waktu</translation>
    </message>
    <message>
        <source>The place&apos;s time zone (for example Europe/Oslo), used by Summer Time</source>
        <translation>Zon waktu tempat itu (contohnya Europe/Oslo), digunakan oleh Waktu Musim Panas</translation>
    </message>
    <message>
        <source>Remember Settings</source>
        <translation>Ingat Tetapan</translation>
    </message>
    <message>
        <source>Start with these settings next time</source>
        <translation>Mulakan dengan tetapan ini pada kali seterusnya</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <translation>Papar di Dulang Sistem</translation>
    </message>
    <message>
        <source>Keep Orvanta in the system tray and announce each prayer</source>
        <translation>Simpan Orvanta dalam dulang sistem dan umumkan setiap waktu solat</translation>
    </message>
    <message>
        <source>More Settings...</source>
        <translation>Tetapan Lanjut...</translation>
    </message>
    <message>
        <source>Adjustments of the times, the Hijri date and sounds</source>
        <translation>Pelarasan waktu, tarikh Hijrah dan bunyi</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>Tetapan Lanjut</translation>
    </message>
    <message>
        <source>Calculate Time Zone using manually entered Longitude.</source>
        <translation>Kira Zon Waktu menggunakan Longitud yang dimasukkan secara manual.</translation>
    </message>
    <message>
        <source>Time zone from longitude</source>
        <translation>Zon waktu daripada longitud</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>Papar kad lokasi</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Tempat</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>No country selected!</source>
        <translation>Tiada negara dipilih!</translation>
    </message>
    <message>
        <source>DB Login</source>
        <translation>Log Masuk DB</translation>
    </message>
    <message>
        <source>The city database world.db is neither in the working folder, nor beside the program, nor in its data folder. Choose the database file to use until the program ends.</source>
        <translation>Pangkalan data bandar world.db tiada dalam folder kerja, di sebelah program, mahupun dalam folder datanya. Pilih fail pangkalan data untuk digunakan sehingga program ditutup.</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>&amp;Fail pangkalan data:</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>Fail pangkalan data</translation>
    </message>
    <message>
        <source>Asking the location service where this computer is...</source>
        <translation>Bertanya kepada perkhidmatan lokasi di mana komputer ini berada...</translation>
    </message>
    <message>
        <source>Location detection in progress</source>
        <translation>Pengesanan lokasi sedang berjalan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Layari...</translation>
    </message>
    <message>
        <source>Browse for the database file</source>
        <translation>Cari fail pangkalan data</translation>
    </message>
    <message>
        <source>Choose the city database</source>
        <translation>Pilih pangkalan data bandar</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>Pangkalan data SQLite (*.db *.sqlite *.sqlite3);;Semua fail (*)</translation>
    </message>
    <message>
        <source>Hijri Date</source>
        <translation>Tarikh Hijrah</translation>
    </message>
    <message>
        <source>Show Hijri Date</source>
        <translation>Papar Tarikh Hijrah</translation>
    </message>
    <message>
        <source>Name the Hijri date (Umm al-Qura) in the report&apos;s title, a timetable&apos;s Hijri column and the tray</source>
        <translation>Paparkan tarikh Hijrah (Umm al-Qura) dalam tajuk laporan, lajur Hijrah jadual waktu dan dulang sistem</translation>
    </message>
    <message>
        <source>Hijri Date Correction</source>
        <translation>Pembetulan Tarikh Hijrah</translation>
    </message>
    <message>
        <source>Days added to the Umm al-Qura date, where the month begins by sighting the moon</source>
        <translation>Hari yang ditambah pada tarikh Umm al-Qura, di tempat awal bulan ditentukan dengan melihat anak bulan</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Hari ini: %1</translation>
    </message>
    <message>
        <source>Congregation</source>
        <translation>Iqamah</translation>
    </message>
    <message>
        <source>Show Congregation Times</source>
        <translation>Papar Waktu Iqamah</translation>
    </message>
    <message>
        <source>A timetable, its saved and printed forms and the data files show each prayer&apos;s congregation (iqama) after its time</source>
        <translation>Jadual waktu, bentuk simpanan dan cetakannya serta fail data memaparkan iqamah setiap solat selepas waktunya</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Zohor</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Maghrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isyak</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>Jumaat</translation>
    </message>
    <message>
        <source>minutes after the call</source>
        <translation>minit selepas azan</translation>
    </message>
    <message>
        <source>at</source>
        <translation>pada</translation>
    </message>
    <message>
        <source>%1: minutes</source>
        <translation>%1: minit</translation>
    </message>
    <message>
        <source>%1: minutes after the call</source>
        <translation>%1: minit selepas azan</translation>
    </message>
    <message>
        <source>%1: at a fixed time</source>
        <translation>%1: pada waktu tetap</translation>
    </message>
    <message>
        <source>%1: fixed time</source>
        <translation>%1: waktu tetap</translation>
    </message>
    <message>
        <source>A fixed time earlier than the call is shown as the call&apos;s own time: no congregation starts before its prayer&apos;s time. Jumu&apos;ah is Friday&apos;s Dhuhr.</source>
        <translation>Waktu tetap yang lebih awal daripada azan dipaparkan sebagai waktu azan itu sendiri: tiada iqamah bermula sebelum masuk waktu solatnya. Jumaat merujuk kepada Zohor hari Jumaat.</translation>
    </message>
    <message>
        <source>Remind minutes before the congregation (0 = off):</source>
        <translation>Ingatkan minit sebelum iqamah (0 = tutup):</translation>
    </message>
    <message>
        <source>A notification from the tray this many minutes before each congregation, while Show Congregation Times is ticked</source>
        <translation>Pemberitahuan daripada dulang sistem sebanyak ini minit sebelum setiap iqamah, semasa Papar Waktu Iqamah ditandakan</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes:</source>
        <translation>Minit-Zohor:</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for calculating Dhuhr prayer time</source>
        <translation>Minit selepas zawal (gelincir matahari) untuk mengira waktu solat Zohor</translation>
    </message>
    <message>
        <source>Maghrib-Minutes:</source>
        <translation>Minit-Maghrib:</translation>
    </message>
    <message>
        <source>minutes after sunset for calculating Maghrib prayer time</source>
        <translation>minit selepas matahari terbenam untuk mengira waktu solat Maghrib</translation>
    </message>
    <message>
        <source>Isha-Minutes:</source>
        <translation>Minit-Isyak:</translation>
    </message>
    <message>
        <source>minutes after Maghrib for calculating Isha prayer time</source>
        <translation>minit selepas Maghrib untuk mengira waktu solat Isyak</translation>
    </message>
    <message>
        <source>Fajr-Angle:</source>
        <translation>Sudut-Subuh:</translation>
    </message>
    <message>
        <source>angle for calculating Fajr prayer time</source>
        <translation>sudut untuk mengira waktu solat Subuh</translation>
    </message>
    <message>
        <source>Maghrib-Angle:</source>
        <translation>Sudut-Maghrib:</translation>
    </message>
    <message>
        <source>angle for calculating Maghrib prayer time</source>
        <translation>sudut untuk mengira waktu solat Maghrib</translation>
    </message>
    <message>
        <source>Isha-Angle:</source>
        <translation>Sudut-Isyak:</translation>
    </message>
    <message>
        <source>angle for calculating Isha prayer time</source>
        <translation>sudut untuk mengira waktu solat Isyak</translation>
    </message>
    <message>
        <source>Time-Zone:</source>
        <translation>Zon Waktu:</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zon waktu</translation>
    </message>
    <message>
        <source>Elevation (m):</source>
        <translation>Ketinggian (m):</translation>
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
        <translation>Papar Orvanta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>Bulan...</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Orvanta tray menu</source>
        <translation>Menu dulang Orvanta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Henti</translation>
    </message>
    <message>
        <source>Orvanta cannot play the sound</source>
        <translation>Orvanta tidak dapat memainkan bunyi</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read (%2). The built-in chime plays instead; choose another file on the Sound page of More Settings.</source>
        <translation>Fail bunyi “%1” tidak dapat dibaca (%2). Loceng terbina dalam dimainkan sebagai ganti; pilih fail lain pada halaman Bunyi dalam Tetapan Lanjut.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>fail itu tidak wujud</translation>
    </message>
    <message>
        <source>it is not readable</source>
        <translation>fail itu tidak boleh dibaca</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>fail itu bukan fail biasa</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played (%2). The built-in chime plays instead; choose a file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.</source>
        <translation>Fail bunyi “%1” tidak dapat dimainkan (%2). Loceng terbina dalam dimainkan sebagai ganti; pilih fail dalam format lain (Ogg, Opus, MP3 atau WAV) pada halaman Bunyi dalam Tetapan Lanjut.</translation>
    </message>
    <message>
        <source>the player did not start in 5 seconds</source>
        <translation>pemain tidak bermula dalam masa 5 saat</translation>
    </message>
    <message>
        <source>it gave no sound in 5 seconds</source>
        <translation>tiada bunyi dikeluarkan dalam masa 5 saat</translation>
    </message>
    <message>
        <source>No audio output was found, so the prayer sound is not heard. Connect speakers or headphones, or start the sound server, then try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>Tiada output audio ditemui, jadi bunyi waktu solat tidak kedengaran. Sambungkan pembesar suara atau fon kepala, atau mulakan pelayan bunyi, kemudian cuba Pratonton pada halaman Bunyi dalam Tetapan Lanjut. Pemberitahuan tetap diteruskan.</translation>
    </message>
    <message>
        <source>The sound could not be played (%1). Check the computer&apos;s sound settings and try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>Bunyi tidak dapat dimainkan (%1). Semak tetapan bunyi komputer dan cuba Pratonton pada halaman Bunyi dalam Tetapan Lanjut. Pemberitahuan tetap diteruskan.</translation>
    </message>
    <message>
        <source>the audio device cannot be opened</source>
        <translation>peranti audio tidak dapat dibuka</translation>
    </message>
    <message>
        <source>the audio output failed</source>
        <translation>output audio gagal</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Bunyi</translation>
    </message>
    <message>
        <source>These settings act only while &quot;Show in Tray&quot; is ticked in the settings window.</source>
        <translation>Tetapan ini hanya berfungsi semasa “Papar di Dulang Sistem” ditandakan dalam tetingkap tetapan.</translation>
    </message>
    <message>
        <source>Play a sound at prayer times</source>
        <translation>Mainkan bunyi pada waktu solat</translation>
    </message>
    <message>
        <source>Sound at:</source>
        <translation>Bunyi pada:</translation>
    </message>
    <message>
        <source>Fajr sound:</source>
        <translation>Bunyi Subuh:</translation>
    </message>
    <message>
        <source>Other prayers:</source>
        <translation>Solat lain:</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>Loceng terbina dalam</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Pilih...</translation>
    </message>
    <message>
        <source>Use Chime</source>
        <translation>Guna Loceng</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratonton</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Pilih Bunyi</translation>
    </message>
    <message>
        <source>Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)</source>
        <translation>Fail audio (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;Semua fail (*)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Kelantangan:</translation>
    </message>
    <message>
        <source>Remind minutes before (0 = off):</source>
        <translation>Ingatkan minit sebelum (0 = tutup):</translation>
    </message>
    <message>
        <source>Short tone with reminders</source>
        <translation>Nada pendek bersama peringatan</translation>
    </message>
    <message>
        <source>Remind minutes before sunrise (0 = off):</source>
        <translation>Ingatkan minit sebelum syuruk (0 = tutup):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Suhur ends (0 = off):</source>
        <translation>Dalam Ramadan, ingatkan minit sebelum waktu sahur berakhir (0 = tutup):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Iftar (0 = off):</source>
        <translation>Dalam Ramadan, ingatkan minit sebelum berbuka (0 = tutup):</translation>
    </message>
    <message>
        <source>Call Friday&apos;s Dhuhr Jumu&apos;ah</source>
        <translation>Namakan Zohor hari Jumaat sebagai Jumaat</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Memainkan %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dalam %1</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Sentiasa di Atas</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Tempat</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <translation>Tarikh Hijrah</translation>
    </message>
    <message>
        <source>Current prayer</source>
        <translation>Solat semasa</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Solat seterusnya</translation>
    </message>
    <message>
        <source>Time left to the next prayer</source>
        <translation>Baki masa ke solat seterusnya</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>%1 %2, passed</source>
        <translation>%1 %2, telah berlalu</translation>
    </message>
    <message>
        <source>%1 %2, now</source>
        <translation>%1 %2, sekarang</translation>
    </message>
    <message>
        <source>%1 iqama %2</source>
        <translation>%1 iqamah %2</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Prayer Times</source>
        <translation>Waktu Solat</translation>
    </message>
    <message>
        <source>Calculate this many days</source>
        <translation>Bilangan hari untuk dikira</translation>
    </message>
    <message>
        <source>Calculate this many days.</source>
        <translation>Bilangan hari untuk dikira.</translation>
    </message>
    <message>
        <source>Calculate Prayer Times</source>
        <translation>Kira Waktu Solat</translation>
    </message>
    <message>
        <source>Calculate prayer times using given date and number of days.</source>
        <translation>Kira waktu solat menggunakan tarikh dan bilangan hari yang diberi.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Show settings.</source>
        <translation>Papar tetapan.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari Ini</translation>
    </message>
    <message>
        <source>Show the time left to the next prayer and today&apos;s times.</source>
        <translation>Papar baki masa ke solat seterusnya dan waktu solat hari ini.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>Prayer times report</source>
        <translation>Laporan waktu solat</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Simpan Sebagai...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Cetak...</translation>
    </message>
    <message>
        <source>Save Prayer Times</source>
        <translation>Simpan Waktu Solat</translation>
    </message>
    <message>
        <source>Text as shown, tab-separated (*.txt)</source>
        <translation>Teks seperti dipaparkan, dipisahkan tab (*.txt)</translation>
    </message>
    <message>
        <source>CSV files, one row a day (*.csv)</source>
        <translation>Fail CSV, satu baris sehari (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Tidak dapat menyimpan %1:
%2</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation>Waktu solat</translation>
    </message>
    <message>
        <source>Could not print to %1:
%2</source>
        <translation>Tidak dapat mencetak ke %1:
%2</translation>
    </message>
    <message>
        <source>the printer did not accept the document</source>
        <translation>pencetak tidak menerima dokumen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Halaman %1 daripada %2</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>Bulan...</translation>
    </message>
    <message>
        <source>Show the prayer times of a whole month.</source>
        <translation>Papar waktu solat untuk sebulan penuh.</translation>
    </message>
    <message>
        <source>Prayer Times: %1</source>
        <translation>Waktu Solat: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seterusnya</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Simpan sebagai PDF...</translation>
    </message>
    <message>
        <source>Prayer times of the month</source>
        <translation>Waktu solat sebulan</translation>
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
        <translation>tiada waktu</translation>
    </message>
    <message>
        <source>The month cannot be computed with these settings:
%1</source>
        <translation>Waktu bulan ini tidak dapat dikira dengan tetapan ini:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fail PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Month as PDF</source>
        <translation>Simpan Bulan sebagai PDF</translation>
    </message>
    <message>
        <source>Location Card</source>
        <translation>Kad Lokasi</translation>
    </message>
    <message>
        <source>Is it in Europe?</source>
        <translation>Adakah di Eropah?</translation>
    </message>
    <message>
        <source>Country Flag</source>
        <translation>Bendera Negara</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Perihal</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvanta developers</source>
        <translation>Hak Cipta (C) 2026 Pembangun Orvanta</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>Program ini ialah perisian percuma.</translation>
    </message>
    <message>
        <source>You may use and share it freely</source>
        <translation>Anda boleh menggunakan dan berkongsinya secara bebas</translation>
    </message>
    <message>
        <source>for any non-commercial purpose.</source>
        <translation>untuk sebarang tujuan bukan komersial.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Hak cipta terpelihara.</translation>
    </message>
    <message>
        <source>----------------------------------------</source>
        <translation>----------------------------------------</translation>
    </message>
    <message>
        <source>The authors accept no responsibility</source>
        <translation>Pengarang tidak menerima tanggungjawab</translation>
    </message>
    <message>
        <source>for any damage arising from its use</source>
        <translation>atas sebarang kerosakan akibat penggunaannya</translation>
    </message>
    <message>
        <source>and give no warranty of any kind,</source>
        <translation>dan tidak memberikan sebarang jaminan,</translation>
    </message>
    <message>
        <source>express or implied.</source>
        <translation>sama ada nyata atau tersirat.</translation>
    </message>
    <message>
        <source>You use this program</source>
        <translation>Anda menggunakan program ini</translation>
    </message>
    <message>
        <source>entirely at your own risk.</source>
        <translation>sepenuhnya atas risiko anda sendiri.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikon program</translation>
    </message>
    <message>
        <source>Orvanta logo</source>
        <translation>Logo Orvanta</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Penafian</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ralat yang tidak dijangka telah berlaku.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
Check that the file can be written and is not damaged; the next start uses the values it can read there.</source>
        <translation>Tetapan tidak dapat disimpan dalam %1.
Pastikan fail itu boleh ditulis dan tidak rosak; permulaan seterusnya akan menggunakan nilai yang boleh dibaca di situ.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mula</translation>
    </message>
    <message>
        <source>Start Orvanta at login, in the tray</source>
        <translation>Mulakan Orvanta semasa log masuk, dalam dulang sistem</translation>
    </message>
    <message>
        <source>Writes an entry in your autostart folder that starts Orvanta in the tray, without the About box or the main window; unticked, the entry is removed.</source>
        <translation>Menulis satu entri dalam folder autostart anda yang memulakan Orvanta dalam dulang sistem, tanpa kotak Perihal atau tetingkap utama; jika dinyahtanda, entri itu dibuang.</translation>
    </message>
    <message>
        <source>The login entry %1 could not be written: %2</source>
        <translation>Entri log masuk %1 tidak dapat ditulis: %2</translation>
    </message>
    <message>
        <source>The login entry %1 could not be removed.</source>
        <translation>Entri log masuk %1 tidak dapat dibuang.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>foldernya tidak dapat dibuat</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Bahasa:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message>
        <source>Applies at once to every window, the report, the tray and printed pages. Saved CSV and JSON files keep English names.</source>
        <translation>Berkuat kuasa serta-merta pada setiap tetingkap, laporan, dulang sistem dan halaman cetakan. Fail CSV dan JSON yang disimpan mengekalkan nama dalam bahasa Inggeris.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Angka</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Angka:</translation>
    </message>
    <message>
        <source>The language&apos;s own</source>
        <translation>Angka bahasa itu sendiri</translation>
    </message>
    <message>
        <source>Latin (0-9)</source>
        <translation>Latin (0-9)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Jam:</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 jam</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12 jam</translation>
    </message>
</context>
</TS>
