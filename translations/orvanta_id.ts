<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Alerts</name>
    <message>
        <source>Next: %1 %2, in %3</source>
        <translation>Berikutnya: %1 %2, dalam %3</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 jam %2 mnt</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 jam</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 mnt</translation>
    </message>
    <message>
        <source>No prayer time in the coming day</source>
        <translation>Tidak ada waktu salat dalam sehari ke depan</translation>
    </message>
    <message>
        <source>The prayer times cannot be computed with the current settings.
%1</source>
        <translation>Waktu salat tidak dapat dihitung dengan pengaturan saat ini.
%1</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>Jumat</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 dalam %2 menit (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 minute (%2)</source>
        <translation>%1 dalam 1 menit (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 congregation in %2 minutes (%3)</source>
        <translation>
            <numerusform>Iqamah %1 dalam %2 menit (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 congregation in 1 minute (%2)</source>
        <translation>Iqamah %1 dalam 1 menit (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Sunrise in %1 minutes: Fajr time ends</source>
        <translation>
            <numerusform>Matahari terbit dalam %1 menit: waktu Subuh berakhir</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunrise in 1 minute: Fajr time ends</source>
        <translation>Matahari terbit dalam 1 menit: waktu Subuh berakhir</translation>
    </message>
    <message numerus="yes">
        <source>Suhur ends in %1 minutes (%2)</source>
        <translation>
            <numerusform>Waktu sahur berakhir dalam %1 menit (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Suhur ends in 1 minute (%1)</source>
        <translation>Waktu sahur berakhir dalam 1 menit (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Iftar in %1 minutes (%2)</source>
        <translation>
            <numerusform>Berbuka puasa dalam %1 menit (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Iftar in 1 minute (%1)</source>
        <translation>Berbuka puasa dalam 1 menit (%1)</translation>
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
        <translation>Sekarang: %1</translation>
    </message>
    <message>
        <source>Now: after sunrise</source>
        <translation>Sekarang: setelah matahari terbit</translation>
    </message>
    <message>
        <source>Now: no prayer time</source>
        <translation>Sekarang: bukan waktu salat</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Berikutnya: %1 %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>The time zone &quot;%1&quot; is not known. Choose one from the list.</source>
        <translation>Zona waktu “%1” tidak dikenal. Pilih salah satu dari daftar.</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone. Choose one from the list.</source>
        <translation>Waktu Musim Panas memerlukan zona waktu. Pilih salah satu dari daftar.</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>Muharam</translation>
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
        <translation>Jumadilawal</translation>
    </message>
    <message>
        <source>Jumada al-Akhirah</source>
        <translation>Jumadilakhir</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Rajab</translation>
    </message>
    <message>
        <source>Shaban</source>
        <translation>Syakban</translation>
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
        <translation>Zulkaidah</translation>
    </message>
    <message>
        <source>Dhu al-Hijjah</source>
        <translation>Zulhijah</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prayer times without the windows. &quot;orvanta report&quot; prints the single-day report and &quot;orvanta timetable N&quot; a timetable of N days, each exactly as the main window shows it for the same settings; &quot;orvanta month YYYY-MM&quot; the timetable of a month, also as a PDF to pin up; &quot;orvanta qibla&quot; the direction of the Kaaba from the place. Every option holds the text its control in the settings window would hold, and starts from that control&apos;s start value. Numbers are read in the number form of --locale. Without arguments, orvanta opens its windows.

Exit status: 0 done; 1 a message of the program on standard error (what was printed before it stays printed); 2 a wrong option or value, with nothing printed.</source>
        <translation>Waktu salat tanpa membuka jendela. &quot;orvanta report&quot; mencetak laporan satu hari dan &quot;orvanta timetable N&quot; jadwal N hari, masing-masing persis seperti yang ditampilkan jendela utama untuk pengaturan yang sama; &quot;orvanta month YYYY-MM&quot; jadwal satu bulan, juga sebagai PDF untuk ditempel; &quot;orvanta qibla&quot; arah Kakbah dari tempat tersebut. Setiap opsi memuat teks yang akan dimuat kontrolnya di jendela pengaturan, dan dimulai dari nilai awal kontrol itu. Angka dibaca dalam format angka --locale. Tanpa argumen, orvanta membuka jendelanya.

Status keluar: 0 selesai; 1 ada pesan program di standard error (apa yang sudah tercetak sebelumnya tetap tercetak); 2 opsi atau nilai yang salah, tanpa ada yang dicetak.</translation>
    </message>
    <message>
        <source>command</source>
        <translation>perintah</translation>
    </message>
    <message>
        <source>report: the single-day report. timetable N: N days from --date. places TEXT: the places of world.db whose city holds TEXT (&quot;City, Country&quot; also narrows the country), one a line, as --place takes them, the first 50 unless --all is given. month YYYY-MM: the days of that month (and of the next ones with --months) as a timetable of those days writes them, or with --format pdf a page a month. qibla: the Qibla&apos;s bearing and distance from the place.</source>
        <translation>report: laporan satu hari. timetable N: N hari mulai dari --date. places TEXT: tempat-tempat dalam world.db yang nama kotanya memuat TEXT (&quot;Kota, Negara&quot; juga mempersempit negaranya), satu per baris, dalam bentuk yang diterima --place, 50 yang pertama kecuali jika --all diberikan. month YYYY-MM: hari-hari bulan itu (dan bulan-bulan berikutnya dengan --months) sebagaimana jadwal untuk hari-hari itu menuliskannya, atau dengan --format pdf satu halaman per bulan. qibla: arah dan jarak kiblat dari tempat tersebut.</translation>
    </message>
    <message>
        <source>report|timetable N|month YYYY-MM|places TEXT|qibla</source>
        <translation>report|timetable N|month YYYY-MM|places TEXT|qibla</translation>
    </message>
    <message>
        <source>The date of the report or the first day of the timetable. Default: today.</source>
        <translation>Tanggal laporan atau hari pertama jadwal. Bawaan: hari ini.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>number</source>
        <translation>angka</translation>
    </message>
    <message>
        <source>Latitude in degrees, north positive (Latitude). Default: 29.0825.</source>
        <translation>Lintang dalam derajat, utara positif (Lintang). Bawaan: 29.0825.</translation>
    </message>
    <message>
        <source>Longitude in degrees, east positive (Longitude). Default: 48.130278.</source>
        <translation>Bujur dalam derajat, timur positif (Bujur). Bawaan: 48.130278.</translation>
    </message>
    <message>
        <source>Elevation of the place in metres, -500 to 9000 (Elevation (m)); the &quot;Morocco&quot; method takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place the place&apos;s elevation.</source>
        <translation>Ketinggian tempat dalam meter, -500 sampai 9000 (Ketinggian (m)); metode “Morocco” mengambil Terbit, Terbenam, dan Magrib pada cakrawala yang terlihat dari ketinggian itu. Bawaan: 0, atau dengan --place ketinggian tempat tersebut.</translation>
    </message>
    <message>
        <source>Tick &quot;Correct Sunrise, Sunset and Maghrib for elevation&quot;: every method takes them at the horizon seen from --elevation.</source>
        <translation>Centang “Koreksi Terbit, Terbenam, dan Magrib menurut ketinggian”: setiap metode mengambilnya pada cakrawala yang terlihat dari --elevation.</translation>
    </message>
    <message>
        <source>Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone from the place&apos;s longitude.</source>
        <translation>Zona waktu dalam jam di sebelah timur UTC (Zona Waktu). Bawaan: 3.0, atau dengan --place zona waktu dari bujur tempat tersebut.</translation>
    </message>
    <message>
        <source>method</source>
        <translation>metode</translation>
    </message>
    <message>
        <source>Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the six parameter options); an authority&apos;s: gulf (Gulf Region), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings window&apos;s list. Default: kuwait.</source>
        <translation>Metode perhitungan: karachi, isna, mwl, makkah (Ummul Qura), egypt, kuwait atau custom (enam opsi parameter); metode suatu otoritas: gulf (Kawasan Teluk), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turki), tehran (Institut Geofisika), jafari (Syiah Itsna Asyariyah, Qom), uoif (Prancis), russia, tunisia, algeria, morocco atau jordan; makkah-ramadan (Ummul Qura dengan Isya 120 menit pada bulan Ramadan, menurut tanggal Hijriah dan --hijri-correction); atau sebuah item dari daftar di jendela pengaturan. Bawaan: kuwait.</translation>
    </message>
    <message>
        <source>time=minutes,...</source>
        <translation>time=minutes,...</translation>
    </message>
    <message>
        <source>Whole minutes added to times on top of the method&apos;s, from -59 to 59: fajr, sunrise, dhuhr, asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.</source>
        <translation>Menit bulat yang ditambahkan pada waktu, di atas penyesuaian metode, dari -59 sampai 59: fajr, sunrise, dhuhr, asr, maghrib dan isha, mis. fajr=2,isha=-1. Bawaan: tidak ada.</translation>
    </message>
    <message>
        <source>--adjust: &quot;%1&quot; is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.</source>
        <translation>--adjust: “%1” bukan daftar time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; masing-masing sekali; menit bulat dari -59 sampai 59), mis. fajr=2,isha=-1.</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>aturan</translation>
    </message>
    <message>
        <source>Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: shafii.</source>
        <translation>Metode fikih untuk Asar: shafii (Syafi&apos;i (standar)) atau hanafi. Bawaan: shafii.</translation>
    </message>
    <message>
        <source>Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.</source>
        <translation>Metode penyesuaian untuk lintang tinggi: none (Tanpa penyesuaian), midnight (Pertengahan Malam), seventh (Sepertujuh Malam) atau angle (Sudut/60 Bagian Malam). Bawaan: none.</translation>
    </message>
    <message>
        <source>The city named in the title. Default: Al-Fahaheel.</source>
        <translation>Kota yang disebut dalam judul. Bawaan: Al-Fahaheel.</translation>
    </message>
    <message>
        <source>The country named in the title. Default: Kuwait.</source>
        <translation>Negara yang disebut dalam judul. Bawaan: Kuwait.</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.</source>
        <translation>Menit setelah tengah hari (Zawal) untuk Zuhur, dengan setiap metode. Bawaan: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle is empty (&apos;&apos;). Default: 1.0.</source>
        <translation>Pengaturan Kustom: menit setelah matahari terbenam untuk Magrib, dipakai jika --maghrib-angle kosong (&apos;&apos;). Bawaan: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (&apos;&apos;). Default: 1.0; makkah sets 90.0.</source>
        <translation>Pengaturan Kustom: menit setelah Magrib untuk Isya, dipakai jika --isha-angle kosong (&apos;&apos;). Bawaan: 1.0; makkah menetapkan 90.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Fajr. Default: 12.0.</source>
        <translation>Pengaturan Kustom: sudut untuk Subuh. Bawaan: 12.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Maghrib; empty (&apos;&apos;) leaves Maghrib at --maghrib-minutes, as an empty edit does in the window. Default: 1.0.</source>
        <translation>Pengaturan Kustom: sudut untuk Magrib; kosong (&apos;&apos;) membiarkan Magrib pada --maghrib-minutes, seperti kotak isian yang kosong di jendela. Bawaan: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Isha; empty (&apos;&apos;) leaves Isha at --isha-minutes, as an empty edit does in the window. Default: 17.5.</source>
        <translation>Pengaturan Kustom: sudut untuk Isya; kosong (&apos;&apos;) membiarkan Isya pada --isha-minutes, seperti kotak isian yang kosong di jendela. Bawaan: 17.5.</translation>
    </message>
    <message>
        <source>Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.</source>
        <translation>Hapus centang Bulatkan Zona Waktu: zona waktu yang diturunkan dari --place mempertahankan pecahan jamnya.</translation>
    </message>
    <message>
        <source>Tick Summer Time: each date takes its clock offset, summer time included, from the time zone of --zone, else of --place, else of this computer; --tz is then not read.</source>
        <translation>Centang Waktu Musim Panas: setiap tanggal mengambil selisih jamnya, termasuk waktu musim panas, dari zona waktu --zone, jika tidak ada dari --place, jika tidak ada dari komputer ini; --tz lalu tidak dibaca.</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>zona</translation>
    </message>
    <message>
        <source>The place&apos;s time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the zone of --place, else this computer&apos;s.</source>
        <translation>Zona waktu tempat tersebut, berupa ID IANA seperti Europe/Oslo; berarti juga --summer-time. Bawaan: zona dari --place, jika tidak ada zona komputer ini.</translation>
    </message>
    <message>
        <source>City, Country</source>
        <translation>Kota, Negara</translation>
    </message>
    <message>
        <source>A place of world.db, split at its last comma into city and country (a city may hold commas, a country does not); the country also by its ISO code (GB) or common English name (United Kingdom). Sets the city, country, latitude and longitude as the settings window&apos;s city grid shows them, the place&apos;s elevation, the place&apos;s zone for --summer-time and, without --tz, the time zone from the longitude, as a double click on the grid does. --city, --country, --lat, --lon, --elevation and --zone given as well win.</source>
        <translation>Sebuah tempat dalam world.db, dipisah pada koma terakhirnya menjadi kota dan negara (nama kota boleh memuat koma, nama negara tidak); negara juga dapat ditulis dengan kode ISO-nya (GB) atau nama umumnya dalam bahasa Inggris (United Kingdom). Menetapkan kota, negara, lintang, dan bujur seperti yang ditampilkan kisi kota di jendela pengaturan, ketinggian tempat, zona tempat untuk --summer-time dan, tanpa --tz, zona waktu dari bujur, seperti klik ganda pada kisi. --city, --country, --lat, --lon, --elevation dan --zone yang juga diberikan lebih diutamakan.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nama</translation>
    </message>
    <message>
        <source>Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. Default: the user&apos;s.</source>
        <translation>Lokal untuk angka yang dibaca serta tanggal dan waktu yang ditulis, seperti en_GB, de_DE atau C. Bawaan: lokal pengguna.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>text: the memo&apos;s text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) where a day has no such time, then the city, country, latitude, longitude and time zone. The second field, Hijri, is the day&apos;s Hijri date as YYYY-MM-DD in Hijri numbers (with --hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, each prayer&apos;s congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, with --output): a page a month, the table a mosque pins up. Default: text.</source>
        <translation>text: teks memo. csv atau json: satu baris (objek) per hari dengan tanggal (YYYY-MM-DD), N.T., C.T., Subuh, Terbit, Zuhur, Asar, Terbenam, Magrib, Isya dan Tengah Malam sebagai HH:MM, kosong (null) jika suatu hari tidak memiliki waktu tersebut, lalu kota, negara, lintang, bujur, dan zona waktu. Kolom kedua, Hijriah, adalah tanggal Hijriah hari itu sebagai YYYY-MM-DD dalam angka Hijriah (dengan --hijri-correction). Dengan --imsak, Imsak mengikuti kolom tanggal, sebelum N.T. Dengan --iqama, iqamah setiap salat mengikuti waktunya (IqamahSubuh ... IqamahIsya). pdf (hanya month, dengan --output): satu halaman per bulan, tabel yang ditempel di masjid. Bawaan: text.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>month: this many months from the one given, a page each in a PDF. Default: 1.</source>
        <translation>month: sebanyak ini bulan mulai dari bulan yang diberikan, satu halaman per bulan dalam PDF. Bawaan: 1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>berkas</translation>
    </message>
    <message>
        <source>month --format pdf: the PDF file to write.</source>
        <translation>month --format pdf: berkas PDF yang akan ditulis.</translation>
    </message>
    <message>
        <source>Tick Show Hijri Date: the text&apos;s title names the Hijri date after the date, and a timetable has a Hijri column after the date.</source>
        <translation>Centang Tampilkan Tanggal Hijriah: judul teks menyebut tanggal Hijriah setelah tanggal, dan jadwal memiliki kolom Hijriah setelah tanggal.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>hari</translation>
    </message>
    <message>
        <source>Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.</source>
        <translation>Koreksi Tanggal Hijriah: hari yang ditambahkan pada tanggal Ummul Qura, dari -2 sampai 2. Bawaan: 0.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>menit</translation>
    </message>
    <message>
        <source>Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an Imsak row above Fajr, a timetable an Imsak column after the date columns.</source>
        <translation>Centang Tampilkan Imsak, dengan Imsak sebanyak ini menit sebelum Subuh, dari 0 sampai 30: laporan memiliki baris Imsak di atas Subuh, jadwal memiliki kolom Imsak setelah kolom tanggal.</translation>
    </message>
    <message>
        <source>prayer=minutes|HH:MM,...</source>
        <translation>prayer=minutes|HH:MM,...</translation>
    </message>
    <message>
        <source>Tick Show Congregation Times: a timetable has each prayer&apos;s congregation (iqama) after its time, Friday&apos;s Dhuhr at Jumu&apos;ah&apos;s. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the call is the call&apos;s own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</source>
        <translation>Centang Tampilkan Waktu Iqamah: jadwal menampilkan waktu iqamah (salat berjamaah) setiap salat setelah waktunya; untuk Zuhur hari Jumat dipakai nilai Jumat. Per salat (fajr, dhuhr, asr, maghrib, isha, jumuah) menit bulat setelah azan, dari 0 sampai 120, atau waktu tetap HH:MM (waktu yang lebih awal dari azan menjadi waktu azan itu sendiri), mis. fajr=20,jumuah=13:30; daftar kosong mempertahankan semuanya. Bawaan masing-masing: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</translation>
    </message>
    <message>
        <source> (orvanta --help lists the options)</source>
        <translation> (orvanta --help menampilkan daftar opsi)</translation>
    </message>
    <message>
        <source>give a command: report, timetable N, month YYYY-MM or qibla</source>
        <translation>berikan perintah: report, timetable N, month YYYY-MM atau qibla</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: the commands are report, timetable N, month YYYY-MM, places TEXT and qibla</source>
        <translation>perintah tidak dikenal &apos;%1&apos;: perintahnya adalah report, timetable N, month YYYY-MM, places TEXT dan qibla</translation>
    </message>
    <message>
        <source>timetable needs a number of days, as in: orvanta timetable 30</source>
        <translation>timetable memerlukan jumlah hari, seperti: orvanta timetable 30</translation>
    </message>
    <message>
        <source>the number of days &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>jumlah hari &apos;%1&apos; bukan bilangan bulat dari 1 sampai %2</translation>
    </message>
    <message>
        <source>a timetable of %1 days from %2 would run past %3, the last date there is</source>
        <translation>jadwal %1 hari mulai %2 akan melewati %3, tanggal terakhir yang tersedia</translation>
    </message>
    <message>
        <source>month needs a month written YYYY-MM, as in: orvanta month 2027-02</source>
        <translation>month memerlukan bulan yang ditulis YYYY-MM, seperti: orvanta month 2027-02</translation>
    </message>
    <message>
        <source>the month &apos;%1&apos; is not a month written YYYY-MM from %2 to %3</source>
        <translation>bulan &apos;%1&apos; bukan bulan yang ditulis YYYY-MM dari %2 sampai %3</translation>
    </message>
    <message>
        <source>--months &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>--months &apos;%1&apos; bukan bilangan bulat dari 1 sampai %2</translation>
    </message>
    <message>
        <source>%1 months from %2 would run past %3, the last month there is</source>
        <translation>%1 bulan mulai %2 akan melewati %3, bulan terakhir yang tersedia</translation>
    </message>
    <message>
        <source>%1 is for month only: drop it</source>
        <translation>%1 hanya untuk month: hapus opsi itu</translation>
    </message>
    <message>
        <source>month takes its month as YYYY-MM, not --date: drop --date</source>
        <translation>month menerima bulannya sebagai YYYY-MM, bukan --date: hapus --date</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE: a PDF is not written to the terminal</source>
        <translation>--format pdf memerlukan --output FILE: PDF tidak ditulis ke terminal</translation>
    </message>
    <message>
        <source>--output is for --format pdf only: the other forms go to standard output</source>
        <translation>--output hanya untuk --format pdf: format lain ditulis ke standard output</translation>
    </message>
    <message>
        <source>the PDF could not be drawn: no graphics were started for it</source>
        <translation>PDF tidak dapat digambar: tidak ada grafis yang dijalankan untuknya</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumen tak terduga &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos; is not a date written YYYY-MM-DD from %2 to %3</source>
        <translation>--date &apos;%1&apos; bukan tanggal yang ditulis YYYY-MM-DD dari %2 sampai %3</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is none of: %3</source>
        <translation>%1 &apos;%2&apos; bukan salah satu dari: %3</translation>
    </message>
    <message>
        <source>--hijri-correction &apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>--hijri-correction &apos;%1&apos; bukan bilangan bulat dari %2 sampai %3</translation>
    </message>
    <message>
        <source>--imsak &apos;%1&apos; is not a whole number of minutes from %2 to %3</source>
        <translation>--imsak &apos;%1&apos; bukan jumlah menit bulat dari %2 sampai %3</translation>
    </message>
    <message>
        <source>--iqama: &quot;%1&quot; is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. fajr=20,jumuah=13:30.</source>
        <translation>--iqama: “%1” bukan prayer=minutes atau prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha atau jumuah, masing-masing sekali; menit bulat dari 0 sampai 120, waktu dari 00:00 sampai 23:59), mis. fajr=20,jumuah=13:30.</translation>
    </message>
    <message>
        <source>qibla is written as text only: drop --format</source>
        <translation>qibla hanya ditulis sebagai teks: hapus --format</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not the name of a locale, such as en_GB or de_DE</source>
        <translation>--locale &apos;%1&apos; bukan nama lokal, seperti en_GB atau de_DE</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; is not written &quot;City, Country&quot;</source>
        <translation>--place &apos;%1&apos; tidak ditulis sebagai &quot;Kota, Negara&quot;</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches no place in %2</source>
        <translation>--place &apos;%1&apos; tidak cocok dengan tempat mana pun di %2</translation>
    </message>
    <message>
        <source> (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)</source>
        <translation> (%1 baris dengan nama itu dilewati: lintang atau bujurnya bukan angka yang mungkin di Bumi)</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches %2 places in %3; give --city, --lat and --lon of one of them:</source>
        <translation>--place &apos;%1&apos; cocok dengan %2 tempat di %3; berikan --city, --lat dan --lon dari salah satunya:</translation>
    </message>
    <message>
        <source>; did you mean: %1</source>
        <translation>; mungkin maksud Anda: %1</translation>
    </message>
    <message>
        <source>places needs a part of a name, as in: orvanta places london</source>
        <translation>places memerlukan sebagian nama, seperti: orvanta places london</translation>
    </message>
    <message>
        <source>places &apos;%1&apos; matches no place in %2</source>
        <translation>places &apos;%1&apos; tidak cocok dengan tempat mana pun di %2</translation>
    </message>
    <message>
        <source>... and %1 more: give more of the name, or &quot;City, Country&quot; to narrow it to a country, or --all to list them all</source>
        <translation>... dan %1 lagi: berikan lebih banyak bagian nama, atau &quot;Kota, Negara&quot; untuk mempersempit ke satu negara, atau --all untuk menampilkan semuanya</translation>
    </message>
    <message>
        <source>places: list every match, not only the first 50.</source>
        <translation>places: tampilkan setiap kecocokan, tidak hanya 50 yang pertama.</translation>
    </message>
    <message>
        <source>places does not use %1: drop it</source>
        <translation>places tidak memakai %1: hapus opsi itu</translation>
    </message>
    <message>
        <source>--all is for places only: drop it</source>
        <translation>--all hanya untuk places: hapus opsi itu</translation>
    </message>
    <message>
        <source>places needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>places memerlukan world.db, yang tidak ada di folder kerja, di samping program, maupun di folder datanya (share/orvanta).</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number in the form of --locale, such as 15 or 17.5</source>
        <translation>%1 &apos;%2&apos; bukan angka dalam format --locale, seperti 15 atau 17.5</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not known; orvanta --list-zones lists the ids this computer knows</source>
        <translation>zona waktu “%1” tidak dikenal; orvanta --list-zones menampilkan ID yang dikenal komputer ini</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists the ids)</source>
        <translation>Waktu Musim Panas memerlukan zona waktu: berikan --zone, seperti Europe/Oslo (orvanta --list-zones menampilkan daftar ID)</translation>
    </message>
    <message>
        <source>Print the time-zone ids that --zone takes, one a line, and exit.</source>
        <translation>Cetak ID zona waktu yang diterima --zone, satu per baris, lalu keluar.</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); add --summer-time to use them.</source>
        <translation>Jam di %1 menunjukkan %2 pada %3 (%4); tambahkan --summer-time untuk memakainya.</translation>
    </message>
    <message>
        <source>%1 is not used by %2</source>
        <translation>%1 tidak dipakai oleh %2</translation>
    </message>
    <message>
        <source>%1 is not used by %2 while %3 holds an angle; give %3 &apos;&apos; to use the minutes</source>
        <translation>%1 tidak dipakai oleh %2 selama %3 berisi sudut; berikan %3 &apos;&apos; untuk memakai menit</translation>
    </message>
    <message>
        <source>there is no display to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>tidak ada layar untuk membuka jendela; berikan perintah untuk mencetak waktu salat di sini, seperti: orvanta report (orvanta --help menampilkan daftar opsi)</translation>
    </message>
    <message>
        <source>cannot open the display %1 to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>tidak dapat membuka layar %1 untuk membuka jendela; berikan perintah untuk mencetak waktu salat di sini, seperti: orvanta report (orvanta --help menampilkan daftar opsi)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>tidak dapat menulis keluaran: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>kesalahan penulisan</translation>
    </message>
    <message>
        <source>--place needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>--place memerlukan world.db, yang tidak ada di folder kerja, di samping program, maupun di folder datanya (share/orvanta).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kode</translation>
    </message>
    <message>
        <source>The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, fr or ms. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. CSV and JSON keep English names.</source>
        <translation>Bahasa untuk bantuan, pesan, dan laporan teks: en, ar, id, ur, tr, bn, fa, fr, atau ms. Bawaan: bahasa lingkungan (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), jika tidak ada bahasa Inggris. CSV dan JSON tetap memakai nama dalam bahasa Inggris.</translation>
    </message>
    <message>
        <source>The language &apos;%1&apos; is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.</source>
        <translation>Bahasa &apos;%1&apos; tidak dikenal: gunakan en, ar, id, ur, tr, bn, fa, fr, atau ms.</translation>
    </message>
    <message>
        <source>The digits of the text report and the month&apos;s PDF: own (the language&apos;s, the default) or latin (0-9). CSV and JSON always write 0-9.</source>
        <translation>Angka laporan teks dan PDF bulan: own (angka bahasanya, bawaan) atau latin (0-9). CSV dan JSON selalu menulis 0-9.</translation>
    </message>
    <message>
        <source>The clock of the times of the text report and the month&apos;s PDF: 24 (the default) or 12, with the language&apos;s AM and PM. CSV and JSON always write the 24-hour clock.</source>
        <translation>Format jam untuk waktu di laporan teks dan PDF bulan: 24 (bawaan) atau 12, dengan AM dan PM bahasanya. CSV dan JSON selalu memakai format 24 jam.</translation>
    </message>
</context>
<context>
    <name>Geolocation</name>
    <message>
        <source>JSON Error (0)
Unable to read data from JSON!
</source>
        <translation>Kesalahan JSON (0)
Tidak dapat membaca data dari JSON!
</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>Tampilkan kartu lokasi</translation>
    </message>
    <message>
        <source>in the file %1, in the section [geolocation], the line %2=%3</source>
        <translation>di berkas %1, pada bagian [geolocation], baris %2=%3</translation>
    </message>
    <message>
        <source>in the registry key %1, under geolocation, the string value %2 set to %3</source>
        <translation>di kunci registri %1, di bawah geolocation, nilai string %2 berisi %3</translation>
    </message>
    <message>
        <source>Location detection needs an access key for the IP-geolocation service, and none is set.
Put %1, then press &quot;Detect Location&quot; again.</source>
        <translation>Deteksi lokasi memerlukan kunci akses untuk layanan geolokasi IP, tetapi belum ada yang diatur.
Tambahkan %1, lalu tekan “Deteksi Lokasi” lagi.</translation>
    </message>
    <message>
        <source>Location detection failed: the service refused the request (code %1).
%2</source>
        <translation>Deteksi lokasi gagal: layanan menolak permintaan (kode %1).
%2</translation>
    </message>
    <message>
        <source>
The plan of this access key allows only plain HTTP. To use it, put %1 (the access key then travels unencrypted).</source>
        <translation>
Paket kunci akses ini hanya mengizinkan HTTP biasa. Untuk memakainya, tambahkan %1 (kunci akses lalu dikirim tanpa enkripsi).</translation>
    </message>
    <message>
        <source>Location detection failed: the service gave no position for this address.
The settings, the city grid and the location card are unchanged.</source>
        <translation>Deteksi lokasi gagal: layanan tidak memberikan posisi untuk alamat ini.
Pengaturan, kisi kota, dan kartu lokasi tidak berubah.</translation>
    </message>
    <message>
        <source>Location detection failed: %1</source>
        <translation>Deteksi lokasi gagal: %1</translation>
    </message>
    <message>
        <source>The country flag could not be loaded: %1</source>
        <translation>Bendera negara tidak dapat dimuat: %1</translation>
    </message>
    <message>
        <source>the service did not answer in time.</source>
        <translation>layanan tidak menjawab tepat waktu.</translation>
    </message>
    <message>
        <source>the service could not be reached. Check the internet connection.</source>
        <translation>layanan tidak dapat dihubungi. Periksa koneksi internet.</translation>
    </message>
    <message>
        <source>no secure connection to the service could be made.</source>
        <translation>tidak dapat membuat koneksi aman ke layanan.</translation>
    </message>
    <message>
        <source>the address, or one that the service redirected to, is not an http or https address.</source>
        <translation>alamatnya, atau alamat tujuan pengalihan oleh layanan, bukan alamat http atau https.</translation>
    </message>
    <message>
        <source>the reply was far larger than expected.</source>
        <translation>balasannya jauh lebih besar dari yang diharapkan.</translation>
    </message>
    <message>
        <source>the request was cancelled.</source>
        <translation>permintaan dibatalkan.</translation>
    </message>
    <message>
        <source>no complete reply came from the service.</source>
        <translation>tidak ada balasan lengkap dari layanan.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The reply is larger than %1 bytes</source>
        <translation>Balasan lebih besar dari %1 byte</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>The HTTP library could not be started</source>
        <translation>Pustaka HTTP tidak dapat dijalankan</translation>
    </message>
    <message>
        <source>The reply nests deeper than %1 levels</source>
        <translation>Balasan bersarang lebih dalam dari %1 tingkat</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; bukan nilai boolean yang valid</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Benar</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Salah</translation>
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
        <translation>Universitas Ilmu-Ilmu Islam, Karachi</translation>
    </message>
    <message>
        <source>Islamic Society of North America (ISNA)</source>
        <translation>Masyarakat Islam Amerika Utara (ISNA)</translation>
    </message>
    <message>
        <source>Muslim World League (MWL)</source>
        <translation>Liga Muslim Dunia (MWL)</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah</source>
        <translation>Ummul Qura, Makkah</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Otoritas Umum Survei Mesir</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuwait</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>Pengaturan Kustom</translation>
    </message>
    <message>
        <source>Gulf Region</source>
        <translation>Kawasan Teluk</translation>
    </message>
    <message>
        <source>Dubai (United Arab Emirates)</source>
        <translation>Dubai (Uni Emirat Arab)</translation>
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
        <translation>Teheran (Institut Geofisika)</translation>
    </message>
    <message>
        <source>Shia Ithna Ashari (Qum)</source>
        <translation>Syiah Itsna Asyariyah (Qom)</translation>
    </message>
    <message>
        <source>France (UOIF, 12 degrees)</source>
        <translation>Prancis (UOIF, 12 derajat)</translation>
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
        <translation>Aljazair</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Maroko</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Yordania</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah (Ramadan: Isha 120 min)</source>
        <translation>Ummul Qura, Makkah (Ramadan: Isya 120 mnt)</translation>
    </message>
    <message>
        <source>Shafii (standard)</source>
        <translation>Syafi&apos;i (standar)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>Hanafi</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Tanpa penyesuaian</translation>
    </message>
    <message>
        <source>Middle Of Night</source>
        <translation>Pertengahan Malam</translation>
    </message>
    <message>
        <source>Seventh Of Night</source>
        <translation>Sepertujuh Malam</translation>
    </message>
    <message>
        <source>Angle/60th Of Night</source>
        <translation>Sudut/60 Bagian Malam</translation>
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
        <translation>Kode Benua:</translation>
    </message>
    <message>
        <source>Continent Code</source>
        <translation>Kode Benua</translation>
    </message>
    <message>
        <source>City Name:</source>
        <translation>Nama Kota:</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Nama Kota</translation>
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
        <translation>Kode Pos:</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Kode Pos</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Kode Negara:</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Kode Negara</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Lintang:</translation>
    </message>
    <message>
        <source>Region Code:</source>
        <translation>Kode Wilayah:</translation>
    </message>
    <message>
        <source>Region Code</source>
        <translation>Kode Wilayah</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Bujur:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Bujur</translation>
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
        <translation>Ibu Kota:</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Ibu Kota</translation>
    </message>
    <message>
        <source>Language Code:</source>
        <translation>Kode Bahasa:</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>Kode Bahasa</translation>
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
        <translation>Nama Asli Bahasa:</translation>
    </message>
    <message>
        <source>Language Native</source>
        <translation>Nama Asli Bahasa</translation>
    </message>
    <message>
        <source>Calling Code:</source>
        <translation>Kode Telepon:</translation>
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
        <translation>Zona:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona Waktu</translation>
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
        <translation>Data: geonames.org, CC BY 4.0, dimodifikasi; timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>DB Error (0)
Unable to read data from DB!
</source>
        <translation>Kesalahan DB (0)
Tidak dapat membaca data dari DB!
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a query ran longer than %1 seconds and was stopped; the file does not look like world.db</source>
        <translation>sebuah kueri berjalan lebih dari %1 detik dan dihentikan; berkas ini tampaknya bukan world.db</translation>
    </message>
    <message>
        <source>a row holds a text longer than %1 bytes; the file does not look like world.db</source>
        <translation>sebuah baris memuat teks lebih panjang dari %1 byte; berkas ini tampaknya bukan world.db</translation>
    </message>
    <message>
        <source>the rows found hold more than %1 MB of text; the file does not look like world.db</source>
        <translation>baris-baris yang ditemukan memuat lebih dari %1 MB teks; berkas ini tampaknya bukan world.db</translation>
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
        <translation>Terbit</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Zuhur</translation>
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
        <translation>Magrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isya</translation>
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
        <translation>Hari Jumat diarsir dan dicetak tebal; garis sebelum tanggal menandai hari di bulan Ramadan.</translation>
    </message>
    <message>
        <source>Made by Orvanta on %1</source>
        <translation>Dibuat dengan Orvanta pada %1</translation>
    </message>
    <message>
        <source>Prayer times, %1, %2</source>
        <translation>Waktu salat, %1, %2</translation>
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
        <translation>Menampilkan bantuan tentang opsi baris perintah.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Menampilkan bantuan termasuk opsi khusus Qt.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Menampilkan informasi versi.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opsi &apos;%1&apos; tidak dikenal.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opsi tidak dikenal: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nilai tidak ada setelah &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nilai tak terduga setelah &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Penggunaan: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opsi:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumen:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opsi]</translation>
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
        <translation>Terapkan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Atur Ulang</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Pulihkan Bawaan</translation>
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
        <translation>Batalkan</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba Lagi</translation>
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
        <translation>Kesalahan DB (0)
Tidak dapat membaca data dari DB, pastikan kuerinya bermakna!
</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Tengah Malam</translation>
    </message>
    <message>
        <source>High Lat. method: </source>
        <translation>Metode lintang tinggi: </translation>
    </message>
    <message>
        <source>Asr method: </source>
        <translation>Metode Asar: </translation>
    </message>
    <message>
        <source>Calculation method: </source>
        <translation>Metode perhitungan: </translation>
    </message>
    <message>
        <source>Adjustments: %1 minutes</source>
        <translation>Penyesuaian: %1 menit</translation>
    </message>
    <message>
        <source>Elevation: %1 m</source>
        <translation>Ketinggian: %1 m</translation>
    </message>
    <message>
        <source>Prayer times for date </source>
        <translation>Waktu salat untuk tanggal </translation>
    </message>
    <message>
        <source>Prayer times for dates from </source>
        <translation>Waktu salat dari tanggal </translation>
    </message>
    <message>
        <source> to </source>
        <translation> sampai </translation>
    </message>
    <message>
        <source> using timezone </source>
        <translation> dengan zona waktu </translation>
    </message>
    <message>
        <source> and Latitude </source>
        <translation> dan Lintang </translation>
    </message>
    <message>
        <source> and Longitude </source>
        <translation> dan Bujur </translation>
    </message>
    <message>
        <source> for the city of </source>
        <translation> untuk kota </translation>
    </message>
    <message>
        <source> in the country of </source>
        <translation> di negara </translation>
    </message>
    <message>
        <source>Hijri date: </source>
        <translation>Tanggal Hijriah: </translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>Hijriah</translation>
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
        <translation>Sepertiga malam pertama berakhir pukul: </translation>
    </message>
    <message>
        <source>Second third of the night ends at: </source>
        <translation>Sepertiga malam kedua berakhir pukul: </translation>
    </message>
    <message>
        <source>Length of third of the night: </source>
        <translation>Panjang sepertiga malam: </translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)</source>
        <translation>N.T = Fajar Nautika (Fajar Sidik الفجر الصادق)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at </source>
        <translation>Fajar Sidik adalah waktu salat Subuh yang sebenarnya, bukan fajar astronomis, yaitu pukul </translation>
    </message>
    <message>
        <source>C.T = Civil Twilight (Al-Isfar) الإسفار</source>
        <translation>C.T = Fajar Sipil (Isfar) الإسفار</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq starts at: </source>
        <translation>Fajar Sidik mulai pukul: </translation>
    </message>
    <message>
        <source>Al-Isfar starts at: </source>
        <translation>Isfar mulai pukul: </translation>
    </message>
    <message>
        <source> and ends at: </source>
        <translation> dan berakhir pukul: </translation>
    </message>
    <message>
        <source> Sunrise.</source>
        <translation> saat matahari terbit.</translation>
    </message>
    <message>
        <source>Dhuha prayer time starts at: </source>
        <translation>Waktu salat Duha mulai pukul: </translation>
    </message>
    <message>
        <source>Date 		</source>
        <translation>Tanggal 		</translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق</source>
        <translation>N.T = Fajar Nautika = Fajar Sidik الفجر الصادق</translation>
    </message>
    <message>
        <source>C.T = Civil Twilight = Al-Isfar الإسفار</source>
        <translation>C.T = Fajar Sipil = Isfar الإسفار</translation>
    </message>
    <message>
        <source>Latitude %1, Longitude %2</source>
        <translation>Lintang %1, Bujur %2</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Zona waktu: %1</translation>
    </message>
    <message>
        <source>A timetable can cover at most %1 days and must end by %2.
Please enter a smaller number of days.</source>
        <translation>Jadwal dapat mencakup paling banyak %1 hari dan harus berakhir paling lambat %2.
Silakan masukkan jumlah hari yang lebih kecil.</translation>
    </message>
    <message>
        <source>A high-latitude method in the Settings (&quot;Middle Of Night&quot;, &quot;Seventh Of Night&quot; or &quot;Angle/60th Of Night&quot;) fills Fajr, Maghrib and Isha on days that have a sunrise and a sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.</source>
        <translation>Metode lintang tinggi di Pengaturan (“Pertengahan Malam”, “Sepertujuh Malam” atau “Sudut/60 Bagian Malam”) mengisi Subuh, Magrib, dan Isya pada hari yang memiliki matahari terbit dan terbenam. Tidak ada metode yang mengisi N.T. (matahari 12 derajat di bawah cakrawala), C.T. (6 derajat) atau Tengah Malam (dari Terbenam dan N.T.): kolom-kolom itu tetap kosong pada hari ketika matahari tidak turun serendah itu.</translation>
    </message>
    <message>
        <source>One day of this timetable, %1, has no time in one or more columns: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>Satu hari dalam jadwal ini, %1, tidak memiliki waktu pada satu kolom atau lebih: pada lintang ini matahari tidak turun cukup jauh di bawah cakrawala pada hari itu, atau tidak terbit atau tidak terbenam.

</translation>
    </message>
    <message>
        <source>This day has no time in one or more rows: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>Hari tersebut tidak memiliki waktu pada satu baris atau lebih: pada lintang ini matahari tidak turun cukup jauh di bawah cakrawala pada hari itu, atau tidak terbit atau tidak terbenam.

</translation>
    </message>
    <message>
        <source>%1 days of this timetable have no time in one or more columns, the first on %2 and the last on %3: at this latitude the sun does not go far enough below the horizon on those days, or does not rise or set.

</source>
        <translation>%1 hari dalam jadwal ini tidak memiliki waktu pada satu kolom atau lebih, yang pertama pada %2 dan yang terakhir pada %3: pada lintang ini matahari tidak turun cukup jauh di bawah cakrawala pada hari-hari itu, atau tidak terbit atau tidak terbenam.

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Zone Error (0)
Only numbers are accepted!
</source>
        <translation>Kesalahan Zona Waktu (0)
Hanya angka yang diterima!
</translation>
    </message>
    <message>
        <source>The latitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Lintang %1 di luar rentang: masukkan nilai dari %2 sampai %3.</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Bujur %1 di luar rentang: masukkan nilai dari %2 sampai %3.</translation>
    </message>
    <message>
        <source>The time zone %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Zona waktu %1 di luar rentang: masukkan nilai dari %2 sampai %3.</translation>
    </message>
    <message>
        <source>The elevation %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Ketinggian %1 di luar rentang: masukkan nilai dari %2 sampai %3.</translation>
    </message>
    <message>
        <source>The text in %1 is not a number: enter a value from %2 to %3.</source>
        <translation>Teks di %1 bukan angka: masukkan nilai dari %2 sampai %3.</translation>
    </message>
    <message>
        <source>The value %1 in %2 is out of range: enter a value from %3 to %4.</source>
        <translation>Nilai %1 di %2 di luar rentang: masukkan nilai dari %3 sampai %4.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Lintang</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Bujur</translation>
    </message>
    <message>
        <source>Time-Zone</source>
        <translation>Zona Waktu</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>Ketinggian (m)</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes</source>
        <translation>Menit Zuhur</translation>
    </message>
    <message>
        <source>Maghrib-Minutes</source>
        <translation>Menit Magrib</translation>
    </message>
    <message>
        <source>Isha-Minutes</source>
        <translation>Menit Isya</translation>
    </message>
    <message>
        <source>Fajr-Angle</source>
        <translation>Sudut Subuh</translation>
    </message>
    <message>
        <source>Maghrib-Angle</source>
        <translation>Sudut Magrib</translation>
    </message>
    <message>
        <source>Isha-Angle</source>
        <translation>Sudut Isya</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); tick Summer Time to use them.</source>
        <translation>Jam di %1 menunjukkan %2 pada %3 (%4); centang Waktu Musim Panas untuk memakainya.</translation>
    </message>
    <message>
        <source>Fajr 19.5 degrees, Isha 90 minutes after Maghrib</source>
        <translation>Subuh 19,5 derajat, Isya 90 menit setelah Magrib</translation>
    </message>
    <message>
        <source>Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes</source>
        <translation>Subuh 18,2 derajat, Isya 18,2 derajat; Terbit -3, Zuhur +3, Asar +3, Magrib +3 menit</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 90 minutes after Maghrib</source>
        <translation>Subuh 18 derajat, Isya 90 menit setelah Magrib</translation>
    </message>
    <message>
        <source>Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 degrees no further than a seventh of the night from sunrise and sunset</source>
        <translation>Subuh dan Isya menurut lintang dan musim; Zuhur +5, Magrib +3 menit; di atas 55 derajat tidak lebih jauh dari sepertujuh malam dari terbit dan terbenam matahari</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute</source>
        <translation>Subuh 20 derajat, Isya 18 derajat; Zuhur +1 menit</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down</source>
        <translation>Subuh 18 derajat, Isya 18 derajat; Zuhur +1 menit; waktu salat dibulatkan ke atas, Terbit ke bawah</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down</source>
        <translation>Subuh 20 derajat, Isya 18 derajat; Subuh +2, Terbit -2, Zuhur +3, Asar +2, Magrib +2, Isya +2 menit; waktu salat dibulatkan ke atas, Terbit ke bawah</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes</source>
        <translation>Subuh 18 derajat, Isya 17 derajat; Terbit -7, Zuhur +5, Asar +4, Magrib +7 menit</translation>
    </message>
    <message>
        <source>Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>Subuh 17,7 derajat, Magrib 4,5 derajat, Isya 14 derajat; tengah malam dihitung dari terbenam matahari sampai Subuh</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>Subuh 16 derajat, Magrib 4 derajat, Isya 14 derajat; tengah malam dihitung dari terbenam matahari sampai Subuh</translation>
    </message>
    <message>
        <source>Fajr 12 degrees, Isha 12 degrees</source>
        <translation>Subuh 12 derajat, Isya 12 derajat</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Isha 15 degrees</source>
        <translation>Subuh 16 derajat, Isya 15 derajat</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees</source>
        <translation>Subuh 18 derajat, Isya 18 derajat</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees</source>
        <translation>Subuh 18 derajat, Isya 17 derajat</translation>
    </message>
    <message>
        <source>Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; Sunrise, Sunset and Maghrib at the place&apos;s elevation</source>
        <translation>Subuh 19 derajat, Isya 17 derajat; Terbit -3, Zuhur +5, Magrib +4 menit; Terbit, Terbenam, dan Magrib pada ketinggian tempat</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes</source>
        <translation>Subuh 18 derajat, Isya 18 derajat; Magrib +5 menit</translation>
    </message>
    <message>
        <source>Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of Ramadan by the Hijri date (with its correction); Dhuhr +1 minute</source>
        <translation>Subuh 18,5 derajat, Isya 90 menit setelah Magrib, 120 menit pada hari-hari Ramadan menurut tanggal Hijriah (dengan koreksinya); Zuhur +1 menit</translation>
    </message>
    <message>
        <source>Qibla %1° from north, %2 km</source>
        <translation>Kiblat %1° dari utara, %2 km</translation>
    </message>
    <message>
        <source>Qibla: this place is the Kaaba itself</source>
        <translation>Kiblat: tempat ini adalah Kakbah itu sendiri</translation>
    </message>
    <message>
        <source>Qibla: any direction, %1 km (the Kaaba&apos;s antipode)</source>
        <translation>Kiblat: arah mana pun, %1 km (titik antipode Kakbah)</translation>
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
        <translation>Penyesuaian</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Terbit</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Zuhur</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Magrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isya</translation>
    </message>
    <message>
        <source>Minutes added to each time on top of the calculation method&apos;s own, from -59 to 59 (&quot;my mosque calls Isha two minutes later&quot;). N.T., C.T., Sunset and the night keep their astronomical values.</source>
        <translation>Menit yang ditambahkan pada setiap waktu, di atas penyesuaian metode perhitungan itu sendiri, dari -59 sampai 59 (“masjid saya azan Isya dua menit lebih lambat”). N.T., C.T., Terbenam, dan malam tetap memakai nilai astronomisnya.</translation>
    </message>
    <message>
        <source>Correct Sunrise, Sunset and Maghrib for elevation</source>
        <translation>Koreksi Terbit, Terbenam, dan Magrib menurut ketinggian</translation>
    </message>
    <message>
        <source>Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the place&apos;s elevation, as the &quot;Morocco&quot; method always does. Fajr, Isha and a Maghrib given as an angle stay as they are.</source>
        <translation>Ambil Terbit, Terbenam, dan Magrib yang dihitung dari terbenam pada cakrawala yang terlihat dari ketinggian tempat, seperti yang selalu dilakukan metode “Morocco”. Subuh, Isya, dan Magrib yang ditetapkan dengan sudut tetap seperti semula.</translation>
    </message>
    <message>
        <source>Show Imsak</source>
        <translation>Tampilkan Imsak</translation>
    </message>
    <message>
        <source>Minutes before Fajr</source>
        <translation>Menit sebelum Subuh</translation>
    </message>
    <message>
        <source>Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted above: a row of the day&apos;s report and a column of the timetable, before N.T.</source>
        <translation>Imsak, akhir waktu sahur, sebanyak ini menit (0 sampai 30) sebelum Subuh yang telah disesuaikan di atas: satu baris di laporan harian dan satu kolom di jadwal, sebelum N.T.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Prayer Settings</source>
        <translation>Pengaturan Salat</translation>
    </message>
    <message>
        <source>select prayer time calculation method</source>
        <translation>pilih metode perhitungan waktu salat</translation>
    </message>
    <message>
        <source>select Juristic method for calculating Asr prayer time</source>
        <translation>pilih metode fikih untuk menghitung waktu salat Asar</translation>
    </message>
    <message>
        <source>select adjusting method for higher latitude</source>
        <translation>pilih metode penyesuaian untuk lintang tinggi</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Metode perhitungan</translation>
    </message>
    <message>
        <source>Asr method</source>
        <translation>Metode Asar</translation>
    </message>
    <message>
        <source>High latitude method</source>
        <translation>Metode lintang tinggi</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Negara</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Kota</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Lintang</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Bujur</translation>
    </message>
    <message>
        <source>Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and Maghrib at the horizon seen from there, other methods when More Settings asks them to</source>
        <translation>Meter di atas permukaan laut, dari -500 sampai 9000: metode Morocco mengambil Terbit, Terbenam, dan Magrib pada cakrawala yang terlihat dari sana, metode lain jika Pengaturan Lain memintanya</translation>
    </message>
    <message>
        <source>Detect Location</source>
        <translation>Deteksi Lokasi</translation>
    </message>
    <message>
        <source>Detect location from IP, Requires internet connection.</source>
        <translation>Deteksi lokasi dari IP, memerlukan koneksi internet.</translation>
    </message>
    <message>
        <source>Load Location</source>
        <translation>Muat Lokasi</translation>
    </message>
    <message>
        <source>Load coordinates of selected city</source>
        <translation>Muat koordinat kota yang dipilih</translation>
    </message>
    <message>
        <source>Round Time Zone</source>
        <translation>Bulatkan Zona Waktu</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Waktu Musim Panas</translation>
    </message>
    <message>
        <source>Take each date&apos;s clock offset, summer time included, from the place&apos;s time zone</source>
        <translation>Ambil selisih jam setiap tanggal, termasuk waktu musim panas, dari zona waktu tempat tersebut</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona waktu</translation>
    </message>
    <message>
        <source>The place&apos;s time zone (for example Europe/Oslo), used by Summer Time</source>
        <translation>Zona waktu tempat tersebut (misalnya Europe/Oslo), dipakai oleh Waktu Musim Panas</translation>
    </message>
    <message>
        <source>Remember Settings</source>
        <translation>Ingat Pengaturan</translation>
    </message>
    <message>
        <source>Start with these settings next time</source>
        <translation>Mulai dengan pengaturan ini lain kali</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <translation>Tampilkan di Baki</translation>
    </message>
    <message>
        <source>Keep Orvanta in the system tray and announce each prayer</source>
        <translation>Jalankan Orvanta di baki sistem dan beri tahu setiap waktu salat</translation>
    </message>
    <message>
        <source>More Settings...</source>
        <translation>Pengaturan Lain...</translation>
    </message>
    <message>
        <source>Adjustments of the times, the Hijri date and sounds</source>
        <translation>Penyesuaian waktu, tanggal Hijriah, dan suara</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>Pengaturan Lain</translation>
    </message>
    <message>
        <source>Calculate Time Zone using manually entered Longitude.</source>
        <translation>Hitung Zona Waktu menggunakan Bujur yang dimasukkan secara manual.</translation>
    </message>
    <message>
        <source>Time zone from longitude</source>
        <translation>Zona waktu dari bujur</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>Tampilkan kartu lokasi</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Tempat</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>No country selected!</source>
        <translation>Tidak ada negara yang dipilih!</translation>
    </message>
    <message>
        <source>DB Login</source>
        <translation>Login DB</translation>
    </message>
    <message>
        <source>The city database world.db is neither in the working folder, nor beside the program, nor in its data folder. Choose the database file to use until the program ends.</source>
        <translation>Basis data kota world.db tidak ada di folder kerja, di samping program, maupun di folder datanya. Pilih berkas basis data yang akan dipakai sampai program ditutup.</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>&amp;Berkas basis data:</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>Berkas basis data</translation>
    </message>
    <message>
        <source>Asking the location service where this computer is...</source>
        <translation>Menanyakan lokasi komputer ini ke layanan lokasi...</translation>
    </message>
    <message>
        <source>Location detection in progress</source>
        <translation>Deteksi lokasi sedang berlangsung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Telusuri...</translation>
    </message>
    <message>
        <source>Browse for the database file</source>
        <translation>Telusuri berkas basis data</translation>
    </message>
    <message>
        <source>Choose the city database</source>
        <translation>Pilih basis data kota</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>Basis data SQLite (*.db *.sqlite *.sqlite3);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>Hijri Date</source>
        <translation>Tanggal Hijriah</translation>
    </message>
    <message>
        <source>Show Hijri Date</source>
        <translation>Tampilkan Tanggal Hijriah</translation>
    </message>
    <message>
        <source>Name the Hijri date (Umm al-Qura) in the report&apos;s title, a timetable&apos;s Hijri column and the tray</source>
        <translation>Sebutkan tanggal Hijriah (Ummul Qura) di judul laporan, kolom Hijriah pada jadwal, dan baki sistem</translation>
    </message>
    <message>
        <source>Hijri Date Correction</source>
        <translation>Koreksi Tanggal Hijriah</translation>
    </message>
    <message>
        <source>Days added to the Umm al-Qura date, where the month begins by sighting the moon</source>
        <translation>Hari yang ditambahkan pada tanggal Ummul Qura, jika awal bulan ditetapkan dengan rukyatul hilal</translation>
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
        <translation>Tampilkan Waktu Iqamah</translation>
    </message>
    <message>
        <source>A timetable, its saved and printed forms and the data files show each prayer&apos;s congregation (iqama) after its time</source>
        <translation>Jadwal, bentuk simpanan dan cetakannya, serta berkas data menampilkan waktu iqamah (salat berjamaah) setiap salat setelah waktunya</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>Subuh</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Zuhur</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>Asar</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Magrib</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Isya</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>Jumat</translation>
    </message>
    <message>
        <source>minutes after the call</source>
        <translation>menit setelah azan</translation>
    </message>
    <message>
        <source>at</source>
        <translation>pukul</translation>
    </message>
    <message>
        <source>%1: minutes</source>
        <translation>%1: menit</translation>
    </message>
    <message>
        <source>%1: minutes after the call</source>
        <translation>%1: menit setelah azan</translation>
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
        <translation>Waktu tetap yang lebih awal dari azan ditampilkan sebagai waktu azan itu sendiri: tidak ada iqamah sebelum masuk waktu salatnya. Baris Jumat berlaku untuk Zuhur hari Jumat.</translation>
    </message>
    <message>
        <source>Remind minutes before the congregation (0 = off):</source>
        <translation>Ingatkan beberapa menit sebelum iqamah (0 = mati):</translation>
    </message>
    <message>
        <source>A notification from the tray this many minutes before each congregation, while Show Congregation Times is ticked</source>
        <translation>Notifikasi dari baki sistem sebanyak ini menit sebelum setiap iqamah, selama Tampilkan Waktu Iqamah dicentang</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes:</source>
        <translation>Menit Zuhur:</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for calculating Dhuhr prayer time</source>
        <translation>Menit setelah tengah hari (Zawal) untuk menghitung waktu salat Zuhur</translation>
    </message>
    <message>
        <source>Maghrib-Minutes:</source>
        <translation>Menit Magrib:</translation>
    </message>
    <message>
        <source>minutes after sunset for calculating Maghrib prayer time</source>
        <translation>menit setelah matahari terbenam untuk menghitung waktu salat Magrib</translation>
    </message>
    <message>
        <source>Isha-Minutes:</source>
        <translation>Menit Isya:</translation>
    </message>
    <message>
        <source>minutes after Maghrib for calculating Isha prayer time</source>
        <translation>menit setelah Magrib untuk menghitung waktu salat Isya</translation>
    </message>
    <message>
        <source>Fajr-Angle:</source>
        <translation>Sudut Subuh:</translation>
    </message>
    <message>
        <source>angle for calculating Fajr prayer time</source>
        <translation>sudut untuk menghitung waktu salat Subuh</translation>
    </message>
    <message>
        <source>Maghrib-Angle:</source>
        <translation>Sudut Magrib:</translation>
    </message>
    <message>
        <source>angle for calculating Maghrib prayer time</source>
        <translation>sudut untuk menghitung waktu salat Magrib</translation>
    </message>
    <message>
        <source>Isha-Angle:</source>
        <translation>Sudut Isya:</translation>
    </message>
    <message>
        <source>angle for calculating Isha prayer time</source>
        <translation>sudut untuk menghitung waktu salat Isya</translation>
    </message>
    <message>
        <source>Time-Zone:</source>
        <translation>Zona Waktu:</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zona waktu</translation>
    </message>
    <message>
        <source>Elevation (m):</source>
        <translation>Ketinggian (m):</translation>
    </message>
    <message>
        <source> min</source>
        <translation> mnt</translation>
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
        <translation>Tampilkan Orvanta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>Bulan...</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifikasi</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Orvanta tray menu</source>
        <translation>Menu baki Orvanta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Hentikan</translation>
    </message>
    <message>
        <source>Orvanta cannot play the sound</source>
        <translation>Orvanta tidak dapat memutar suara</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read (%2). The built-in chime plays instead; choose another file on the Sound page of More Settings.</source>
        <translation>Berkas suara “%1” tidak dapat dibaca (%2). Lonceng bawaan diputar sebagai gantinya; pilih berkas lain di halaman Suara pada Pengaturan Lain.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>berkas tidak ada</translation>
    </message>
    <message>
        <source>it is not readable</source>
        <translation>berkas tidak dapat dibaca</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>bukan berkas biasa</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played (%2). The built-in chime plays instead; choose a file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.</source>
        <translation>Berkas suara “%1” tidak dapat diputar (%2). Lonceng bawaan diputar sebagai gantinya; pilih berkas dalam format lain (Ogg, Opus, MP3 atau WAV) di halaman Suara pada Pengaturan Lain.</translation>
    </message>
    <message>
        <source>the player did not start in 5 seconds</source>
        <translation>pemutar tidak mulai dalam 5 detik</translation>
    </message>
    <message>
        <source>it gave no sound in 5 seconds</source>
        <translation>tidak ada suara dalam 5 detik</translation>
    </message>
    <message>
        <source>No audio output was found, so the prayer sound is not heard. Connect speakers or headphones, or start the sound server, then try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>Tidak ditemukan keluaran audio, sehingga suara waktu salat tidak terdengar. Hubungkan pengeras suara atau headphone, atau jalankan server suara, lalu coba Pratinjau di halaman Suara pada Pengaturan Lain. Notifikasi tetap berjalan.</translation>
    </message>
    <message>
        <source>The sound could not be played (%1). Check the computer&apos;s sound settings and try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>Suara tidak dapat diputar (%1). Periksa pengaturan suara komputer dan coba Pratinjau di halaman Suara pada Pengaturan Lain. Notifikasi tetap berjalan.</translation>
    </message>
    <message>
        <source>the audio device cannot be opened</source>
        <translation>perangkat audio tidak dapat dibuka</translation>
    </message>
    <message>
        <source>the audio output failed</source>
        <translation>keluaran audio gagal</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>These settings act only while &quot;Show in Tray&quot; is ticked in the settings window.</source>
        <translation>Pengaturan ini hanya berlaku selama “Tampilkan di Baki” dicentang di jendela pengaturan.</translation>
    </message>
    <message>
        <source>Play a sound at prayer times</source>
        <translation>Putar suara pada waktu salat</translation>
    </message>
    <message>
        <source>Sound at:</source>
        <translation>Suara pada:</translation>
    </message>
    <message>
        <source>Fajr sound:</source>
        <translation>Suara Subuh:</translation>
    </message>
    <message>
        <source>Other prayers:</source>
        <translation>Salat lainnya:</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>Lonceng bawaan</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Pilih...</translation>
    </message>
    <message>
        <source>Use Chime</source>
        <translation>Pakai Lonceng</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Pilih Suara</translation>
    </message>
    <message>
        <source>Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)</source>
        <translation>Berkas audio (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;Semua berkas (*)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Remind minutes before (0 = off):</source>
        <translation>Ingatkan menit sebelumnya (0 = mati):</translation>
    </message>
    <message>
        <source>Short tone with reminders</source>
        <translation>Nada pendek saat pengingat</translation>
    </message>
    <message>
        <source>Remind minutes before sunrise (0 = off):</source>
        <translation>Ingatkan menit sebelum matahari terbit (0 = mati):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Suhur ends (0 = off):</source>
        <translation>Saat Ramadan, ingatkan menit sebelum sahur berakhir (0 = mati):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Iftar (0 = off):</source>
        <translation>Saat Ramadan, ingatkan menit sebelum berbuka (0 = mati):</translation>
    </message>
    <message>
        <source>Call Friday&apos;s Dhuhr Jumu&apos;ah</source>
        <translation>Sebut Zuhur hari Jumat sebagai Jumat</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Memutar %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>dalam %1</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Selalu di Atas</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Tempat</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <translation>Tanggal Hijriah</translation>
    </message>
    <message>
        <source>Current prayer</source>
        <translation>Salat saat ini</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Salat berikutnya</translation>
    </message>
    <message>
        <source>Time left to the next prayer</source>
        <translation>Sisa waktu menuju salat berikutnya</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramadan</translation>
    </message>
    <message>
        <source>%1 %2, passed</source>
        <translation>%1 %2, sudah lewat</translation>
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
        <translation>Waktu Salat</translation>
    </message>
    <message>
        <source>Calculate this many days</source>
        <translation>Hitung sebanyak ini hari</translation>
    </message>
    <message>
        <source>Calculate this many days.</source>
        <translation>Hitung sebanyak ini hari.</translation>
    </message>
    <message>
        <source>Calculate Prayer Times</source>
        <translation>Hitung Waktu Salat</translation>
    </message>
    <message>
        <source>Calculate prayer times using given date and number of days.</source>
        <translation>Hitung waktu salat menggunakan tanggal dan jumlah hari yang diberikan.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Show settings.</source>
        <translation>Tampilkan pengaturan.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari Ini</translation>
    </message>
    <message>
        <source>Show the time left to the next prayer and today&apos;s times.</source>
        <translation>Tampilkan sisa waktu menuju salat berikutnya dan waktu salat hari ini.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Prayer times report</source>
        <translation>Laporan waktu salat</translation>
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
        <translation>Simpan Waktu Salat</translation>
    </message>
    <message>
        <source>Text as shown, tab-separated (*.txt)</source>
        <translation>Teks seperti yang ditampilkan, dipisah tab (*.txt)</translation>
    </message>
    <message>
        <source>CSV files, one row a day (*.csv)</source>
        <translation>Berkas CSV, satu baris per hari (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>Tidak dapat menyimpan %1:
%2</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation>Waktu salat</translation>
    </message>
    <message>
        <source>Could not print to %1:
%2</source>
        <translation>Tidak dapat mencetak ke %1:
%2</translation>
    </message>
    <message>
        <source>the printer did not accept the document</source>
        <translation>printer tidak menerima dokumen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Halaman %1 dari %2</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>Bulan...</translation>
    </message>
    <message>
        <source>Show the prayer times of a whole month.</source>
        <translation>Tampilkan waktu salat selama sebulan penuh.</translation>
    </message>
    <message>
        <source>Prayer Times: %1</source>
        <translation>Waktu Salat: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Simpan sebagai PDF...</translation>
    </message>
    <message>
        <source>Prayer times of the month</source>
        <translation>Waktu salat bulan ini</translation>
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
        <translation>tidak ada waktu</translation>
    </message>
    <message>
        <source>The month cannot be computed with these settings:
%1</source>
        <translation>Waktu salat bulan ini tidak dapat dihitung dengan pengaturan ini:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Berkas PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Month as PDF</source>
        <translation>Simpan Bulan sebagai PDF</translation>
    </message>
    <message>
        <source>Location Card</source>
        <translation>Kartu Lokasi</translation>
    </message>
    <message>
        <source>Is it in Europe?</source>
        <translation>Apakah di Eropa?</translation>
    </message>
    <message>
        <source>Country Flag</source>
        <translation>Bendera Negara</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvanta developers</source>
        <translation>Hak Cipta (C) 2026 Para pengembang Orvanta</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>Program ini adalah freeware.</translation>
    </message>
    <message>
        <source>You may use and share it freely</source>
        <translation>Anda boleh menggunakan dan membagikannya secara bebas</translation>
    </message>
    <message>
        <source>for any non-commercial purpose.</source>
        <translation>untuk tujuan nonkomersial apa pun.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Hak cipta dilindungi undang-undang.</translation>
    </message>
    <message>
        <source>----------------------------------------</source>
        <translation>----------------------------------------</translation>
    </message>
    <message>
        <source>The authors accept no responsibility</source>
        <translation>Para penulis tidak bertanggung jawab</translation>
    </message>
    <message>
        <source>for any damage arising from its use</source>
        <translation>atas kerusakan apa pun akibat penggunaannya</translation>
    </message>
    <message>
        <source>and give no warranty of any kind,</source>
        <translation>dan tidak memberikan jaminan apa pun,</translation>
    </message>
    <message>
        <source>express or implied.</source>
        <translation>baik tersurat maupun tersirat.</translation>
    </message>
    <message>
        <source>You use this program</source>
        <translation>Anda menggunakan program ini</translation>
    </message>
    <message>
        <source>entirely at your own risk.</source>
        <translation>sepenuhnya atas risiko Anda sendiri.</translation>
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
        <translation>Terjadi kesalahan yang tidak terduga.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
Check that the file can be written and is not damaged; the next start uses the values it can read there.</source>
        <translation>Pengaturan tidak dapat disimpan di %1.
Pastikan berkas tersebut dapat ditulis dan tidak rusak; saat program dimulai lagi, nilai yang masih dapat dibaca di sana yang dipakai.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Start Orvanta at login, in the tray</source>
        <translation>Jalankan Orvanta saat login, di baki sistem</translation>
    </message>
    <message>
        <source>Writes an entry in your autostart folder that starts Orvanta in the tray, without the About box or the main window; unticked, the entry is removed.</source>
        <translation>Menulis entri di folder autostart Anda yang menjalankan Orvanta di baki sistem, tanpa kotak Tentang atau jendela utama; jika tidak dicentang, entri tersebut dihapus.</translation>
    </message>
    <message>
        <source>The login entry %1 could not be written: %2</source>
        <translation>Entri login %1 tidak dapat ditulis: %2</translation>
    </message>
    <message>
        <source>The login entry %1 could not be removed.</source>
        <translation>Entri login %1 tidak dapat dihapus.</translation>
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
        <translation>Langsung berlaku untuk setiap jendela, laporan, baki sistem, dan halaman cetak. Berkas CSV dan JSON yang disimpan tetap memakai nama dalam bahasa Inggris.</translation>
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
        <translation>Angka bahasa ini</translation>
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
