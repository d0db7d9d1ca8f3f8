<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Alerts</name>
    <message>
        <source>Next: %1 %2, in %3</source>
        <translation>Sonraki: %1 %2, %3 sonra</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 sa</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 dk</translation>
    </message>
    <message>
        <source>No prayer time in the coming day</source>
        <translation>Önümüzdeki gün içinde namaz vakti yok</translation>
    </message>
    <message>
        <source>The prayer times cannot be computed with the current settings.
%1</source>
        <translation>Namaz vakitleri mevcut ayarlarla hesaplanamıyor.
%1</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>Cuma</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 vaktine %2 dakika (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 minute (%2)</source>
        <translation>%1 vaktine 1 dakika (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 congregation in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 cemaatine %2 dakika (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 congregation in 1 minute (%2)</source>
        <translation>%1 cemaatine 1 dakika (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Sunrise in %1 minutes: Fajr time ends</source>
        <translation>
            <numerusform>Güneşin doğmasına %1 dakika: sabah namazının vakti çıkıyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunrise in 1 minute: Fajr time ends</source>
        <translation>Güneşin doğmasına 1 dakika: sabah namazının vakti çıkıyor</translation>
    </message>
    <message numerus="yes">
        <source>Suhur ends in %1 minutes (%2)</source>
        <translation>
            <numerusform>Sahurun bitmesine %1 dakika (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Suhur ends in 1 minute (%1)</source>
        <translation>Sahurun bitmesine 1 dakika (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Iftar in %1 minutes (%2)</source>
        <translation>
            <numerusform>İftara %1 dakika (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Iftar in 1 minute (%1)</source>
        <translation>İftara 1 dakika (%1)</translation>
    </message>
    <message>
        <source>Suhur ends in %1</source>
        <translation>Sahurun bitmesine %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <translation>İftara %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>Şimdi: %1</translation>
    </message>
    <message>
        <source>Now: after sunrise</source>
        <translation>Şimdi: güneş doğuşu sonrası</translation>
    </message>
    <message>
        <source>Now: no prayer time</source>
        <translation>Şimdi: namaz vakti yok</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Sonraki: %1 %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>The time zone &quot;%1&quot; is not known. Choose one from the list.</source>
        <translation>“%1” saat dilimi bilinmiyor. Listeden birini seçin.</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone. Choose one from the list.</source>
        <translation>Yaz Saati için bir saat dilimi gerekir. Listeden birini seçin.</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>Muharrem</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>Safer</translation>
    </message>
    <message>
        <source>Rabi al-Awwal</source>
        <translation>Rebiülevvel</translation>
    </message>
    <message>
        <source>Rabi al-Thani</source>
        <translation>Rebiülahir</translation>
    </message>
    <message>
        <source>Jumada al-Ula</source>
        <translation>Cemaziyelevvel</translation>
    </message>
    <message>
        <source>Jumada al-Akhirah</source>
        <translation>Cemaziyelahir</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>Recep</translation>
    </message>
    <message>
        <source>Shaban</source>
        <translation>Şaban</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>Şevval</translation>
    </message>
    <message>
        <source>Dhu al-Qadah</source>
        <translation>Zilkade</translation>
    </message>
    <message>
        <source>Dhu al-Hijjah</source>
        <translation>Zilhicce</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prayer times without the windows. &quot;orvanta report&quot; prints the single-day report and &quot;orvanta timetable N&quot; a timetable of N days, each exactly as the main window shows it for the same settings; &quot;orvanta month YYYY-MM&quot; the timetable of a month, also as a PDF to pin up; &quot;orvanta qibla&quot; the direction of the Kaaba from the place. Every option holds the text its control in the settings window would hold, and starts from that control&apos;s start value. Numbers are read in the number form of --locale. Without arguments, orvanta opens its windows.

Exit status: 0 done; 1 a message of the program on standard error (what was printed before it stays printed); 2 a wrong option or value, with nothing printed.</source>
        <translation>Pencereler olmadan namaz vakitleri. &quot;orvanta report&quot; tek günlük raporu, &quot;orvanta timetable N&quot; ise N günlük bir vakit çizelgesini yazdırır; ikisi de aynı ayarlarla ana pencerenin gösterdiğinin tıpatıp aynısıdır. &quot;orvanta month YYYY-MM&quot; bir ayın çizelgesini verir, asmak için PDF olarak da; &quot;orvanta qibla&quot; bulunulan yerden Kâbe&apos;nin yönünü verir. Her seçenek, ayarlar penceresindeki karşılığı olan denetimin alacağı metni alır ve o denetimin başlangıç değeriyle başlar. Sayılar --locale ile verilen yerel ayarın sayı biçiminde okunur. Bağımsız değişken verilmezse orvanta pencerelerini açar.

Çıkış durumu: 0 tamamlandı; 1 standart hataya programın bir iletisi yazıldı (ondan önce yazdırılanlar yerinde kalır); 2 yanlış bir seçenek ya da değer, hiçbir şey yazdırılmadı.</translation>
    </message>
    <message>
        <source>command</source>
        <translation>komut</translation>
    </message>
    <message>
        <source>report: the single-day report. timetable N: N days from --date. places TEXT: the places of world.db whose city holds TEXT (&quot;City, Country&quot; also narrows the country), one a line, as --place takes them, the first 50 unless --all is given. month YYYY-MM: the days of that month (and of the next ones with --months) as a timetable of those days writes them, or with --format pdf a page a month. qibla: the Qibla&apos;s bearing and distance from the place.</source>
        <translation>report: tek günlük rapor. timetable N: --date tarihinden başlayarak N gün. places TEXT: world.db&apos;de şehir adı TEXT içeren yerler (&quot;Şehir, Ülke&quot; ülkeye göre de daraltır), --place&apos;in kabul ettiği biçimde her satıra bir tane; --all verilmezse ilk 50&apos;si. month YYYY-MM: o ayın günleri (--months ile sonraki ayların da), bu günlerin çizelgesinin yazdığı gibi ya da --format pdf ile her ay bir sayfa. qibla: yerden Kıblenin yönü ve uzaklığı.</translation>
    </message>
    <message>
        <source>report|timetable N|month YYYY-MM|places TEXT|qibla</source>
        <translation>report|timetable N|month YYYY-MM|places TEXT|qibla</translation>
    </message>
    <message>
        <source>The date of the report or the first day of the timetable. Default: today.</source>
        <translation>Raporun tarihi ya da çizelgenin ilk günü. Varsayılan: bugün.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>number</source>
        <translation>sayı</translation>
    </message>
    <message>
        <source>Latitude in degrees, north positive (Latitude). Default: 29.0825.</source>
        <translation>Derece cinsinden enlem, kuzey pozitif (Enlem). Varsayılan: 29.0825.</translation>
    </message>
    <message>
        <source>Longitude in degrees, east positive (Longitude). Default: 48.130278.</source>
        <translation>Derece cinsinden boylam, doğu pozitif (Boylam). Varsayılan: 48.130278.</translation>
    </message>
    <message>
        <source>Elevation of the place in metres, -500 to 9000 (Elevation (m)); the &quot;Morocco&quot; method takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place the place&apos;s elevation.</source>
        <translation>Yerin metre cinsinden rakımı, -500 ile 9000 arası (Rakım (m)); “Fas” yöntemi Güneş, Gün Batımı ve Akşam vaktini buradan görülen ufka göre alır. Varsayılan: 0 ya da --place ile yerin rakımı.</translation>
    </message>
    <message>
        <source>Tick &quot;Correct Sunrise, Sunset and Maghrib for elevation&quot;: every method takes them at the horizon seen from --elevation.</source>
        <translation>“Güneş, Gün Batımı ve Akşamı rakıma göre düzelt” kutusunu işaretler: her yöntem bu vakitleri --elevation yüksekliğinden görülen ufka göre alır.</translation>
    </message>
    <message>
        <source>Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone from the place&apos;s longitude.</source>
        <translation>UTC&apos;nin doğusuna doğru saat cinsinden saat dilimi (Saat Dilimi). Varsayılan: 3.0 ya da --place ile yerin boylamından bulunan saat dilimi.</translation>
    </message>
    <message>
        <source>method</source>
        <translation>yöntem</translation>
    </message>
    <message>
        <source>Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the six parameter options); an authority&apos;s: gulf (Gulf Region), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings window&apos;s list. Default: kuwait.</source>
        <translation>Hesaplama yöntemi: karachi, isna, mwl, makkah (Ümmü&apos;l-Kura), egypt, kuwait ya da custom (altı parametre seçeneğiyle); bir kurumun yöntemi: gulf (Körfez Bölgesi), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malezya), kemenag (Endonezya), diyanet (Türkiye, Diyanet İşleri Başkanlığı), tehran (Jeofizik Enstitüsü), jafari (Şii İsnaaşeriyye, Kum), uoif (Fransa), russia, tunisia, algeria, morocco ya da jordan; makkah-ramadan (Ramazan&apos;da Yatsının 120 dakika olduğu Ümmü&apos;l-Kura; Hicri tarihe ve --hijri-correction değerine göre); ya da ayarlar penceresindeki listeden bir öğe. Varsayılan: kuwait.</translation>
    </message>
    <message>
        <source>time=minutes,...</source>
        <translation>time=minutes,...</translation>
    </message>
    <message>
        <source>Whole minutes added to times on top of the method&apos;s, from -59 to 59: fajr, sunrise, dhuhr, asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.</source>
        <translation>Yöntemin vakitlerine ek olarak eklenen tam dakikalar, -59 ile 59 arası: fajr (İmsak), sunrise (Güneş), dhuhr (Öğle), asr (İkindi), maghrib (Akşam) ve isha (Yatsı), ör. fajr=2,isha=-1. Varsayılan: yok.</translation>
    </message>
    <message>
        <source>--adjust: &quot;%1&quot; is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.</source>
        <translation>--adjust: “%1” bir time=minutes listesi değil (fajr, sunrise, dhuhr, asr, maghrib, isha; her biri bir kez; -59 ile 59 arası tam dakika), ör. fajr=2,isha=-1.</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>kural</translation>
    </message>
    <message>
        <source>Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: shafii.</source>
        <translation>İkindi için fıkhi yöntem: shafii (Şafii (standart)) ya da hanafi. Varsayılan: shafii.</translation>
    </message>
    <message>
        <source>Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.</source>
        <translation>Yüksek enlemler için düzeltme yöntemi: none (Düzeltme yok), midnight (Gecenin Ortası), seventh (Gecenin Yedide Biri) ya da angle (Açı/Gecenin 60&apos;ta Biri). Varsayılan: none.</translation>
    </message>
    <message>
        <source>The city named in the title. Default: Al-Fahaheel.</source>
        <translation>Başlıkta adı geçen şehir. Varsayılan: Al-Fahaheel.</translation>
    </message>
    <message>
        <source>The country named in the title. Default: Kuwait.</source>
        <translation>Başlıkta adı geçen ülke. Varsayılan: Kuveyt.</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.</source>
        <translation>Öğle için, güneşin tepe noktasından (zeval) sonraki dakika; her yöntemde geçerlidir. Varsayılan: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle is empty (&apos;&apos;). Default: 1.0.</source>
        <translation>Özel Ayar: Akşam için gün batımından sonraki dakika; --maghrib-angle boşsa (&apos;&apos;) kullanılır. Varsayılan: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (&apos;&apos;). Default: 1.0; makkah sets 90.0.</source>
        <translation>Özel Ayar: Yatsı için Akşamdan sonraki dakika; --isha-angle boşsa (&apos;&apos;) kullanılır. Varsayılan: 1.0; makkah bunu 90.0 yapar.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Fajr. Default: 12.0.</source>
        <translation>Özel Ayar: İmsak için açı. Varsayılan: 12.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Maghrib; empty (&apos;&apos;) leaves Maghrib at --maghrib-minutes, as an empty edit does in the window. Default: 1.0.</source>
        <translation>Özel Ayar: Akşam için açı; boş (&apos;&apos;) verilirse, penceredeki boş bir alanda olduğu gibi Akşam --maghrib-minutes ile hesaplanır. Varsayılan: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Isha; empty (&apos;&apos;) leaves Isha at --isha-minutes, as an empty edit does in the window. Default: 17.5.</source>
        <translation>Özel Ayar: Yatsı için açı; boş (&apos;&apos;) verilirse, penceredeki boş bir alanda olduğu gibi Yatsı --isha-minutes ile hesaplanır. Varsayılan: 17.5.</translation>
    </message>
    <message>
        <source>Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.</source>
        <translation>“Saat Dilimini Yuvarla” işaretini kaldırır: --place ile türetilen saat dilimi, saatin kesirli kısmını korur.</translation>
    </message>
    <message>
        <source>Tick Summer Time: each date takes its clock offset, summer time included, from the time zone of --zone, else of --place, else of this computer; --tz is then not read.</source>
        <translation>“Yaz Saati” kutusunu işaretler: her tarih, yaz saati dahil saat farkını --zone ile verilen saat diliminden, o yoksa --place ile verilen yerinkinden, o da yoksa bu bilgisayarınkinden alır; bu durumda --tz okunmaz.</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>dilim</translation>
    </message>
    <message>
        <source>The place&apos;s time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the zone of --place, else this computer&apos;s.</source>
        <translation>Yerin saat dilimi, Europe/Oslo gibi bir IANA kimliği; --summer-time seçeneğini de etkinleştirir. Varsayılan: --place ile verilen yerin dilimi, o yoksa bu bilgisayarınki.</translation>
    </message>
    <message>
        <source>City, Country</source>
        <translation>Şehir, Ülke</translation>
    </message>
    <message>
        <source>A place of world.db, split at its last comma into city and country (a city may hold commas, a country does not); the country also by its ISO code (GB) or common English name (United Kingdom). Sets the city, country, latitude and longitude as the settings window&apos;s city grid shows them, the place&apos;s elevation, the place&apos;s zone for --summer-time and, without --tz, the time zone from the longitude, as a double click on the grid does. --city, --country, --lat, --lon, --elevation and --zone given as well win.</source>
        <translation>world.db&apos;deki bir yer; son virgülünden şehir ve ülke olarak ayrılır (şehir adı virgül içerebilir, ülke adı içermez); ülke, ISO koduyla (GB) ya da yaygın İngilizce adıyla (United Kingdom) da verilebilir. Tabloda çift tıklamanın yaptığı gibi şehri, ülkeyi, enlemi ve boylamı ayarlar penceresindeki şehir tablosunun gösterdiği şekilde, yerin rakımını, --summer-time için yerin saat dilimini ve --tz verilmemişse boylamdan bulunan saat dilimini ayarlar. Ayrıca verilen --city, --country, --lat, --lon, --elevation ve --zone önceliklidir.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>ad</translation>
    </message>
    <message>
        <source>Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. Default: the user&apos;s.</source>
        <translation>Okunan sayıların ve yazılan tarih ve saatlerin yerel ayarı, örneğin en_GB, de_DE ya da C. Varsayılan: kullanıcınınki.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>biçim</translation>
    </message>
    <message>
        <source>text: the memo&apos;s text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) where a day has no such time, then the city, country, latitude, longitude and time zone. The second field, Hijri, is the day&apos;s Hijri date as YYYY-MM-DD in Hijri numbers (with --hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, each prayer&apos;s congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, with --output): a page a month, the table a mosque pins up. Default: text.</source>
        <translation>text: ana penceredeki metnin aynısı. csv ya da json: her gün için bir satır (nesne); tarih (YYYY-MM-DD), N.T., C.T., İmsak, Güneş, Öğle, İkindi, Gün Batımı, Akşam, Yatsı ve Gece Yarısı HH:MM olarak, günde böyle bir vakit yoksa boş (null); ardından şehir, ülke, enlem, boylam ve saat dilimi. İkinci alan olan Hicri, günün Hicri tarihidir: Hicri sayılarla YYYY-MM-DD (--hijri-correction ile). --imsak ile Sahur Sonu tarih alanlarından sonra, N.T.&apos;den önce gelir. --iqama ile her vaktin cemaat saati kendi vaktinden sonra gelir (İmsak Kameti ... Yatsı Kameti). pdf (yalnızca month ile, --output ile birlikte): her ay için bir sayfa, bir caminin asacağı tablo. Varsayılan: text.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>month: this many months from the one given, a page each in a PDF. Default: 1.</source>
        <translation>month: verilen aydan başlayarak bu kadar ay; PDF&apos;te her ay bir sayfa. Varsayılan: 1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>dosya</translation>
    </message>
    <message>
        <source>month --format pdf: the PDF file to write.</source>
        <translation>month --format pdf: yazılacak PDF dosyası.</translation>
    </message>
    <message>
        <source>Tick Show Hijri Date: the text&apos;s title names the Hijri date after the date, and a timetable has a Hijri column after the date.</source>
        <translation>“Hicri Tarihi Göster” kutusunu işaretler: metnin başlığında tarihten sonra Hicri tarih yazılır, çizelgede de tarihten sonra bir Hicri sütunu yer alır.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>gün</translation>
    </message>
    <message>
        <source>Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.</source>
        <translation>Hicri Tarih Düzeltmesi: Ümmü&apos;l-Kura tarihine eklenen gün, -2 ile 2 arası. Varsayılan: 0.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an Imsak row above Fajr, a timetable an Imsak column after the date columns.</source>
        <translation>“Sahur Sonunu Göster” kutusunu, Sahur Sonu İmsaktan bu kadar dakika önce olacak şekilde işaretler (0 ile 30 arası): raporda İmsak satırının üstünde bir Sahur Sonu satırı, çizelgede tarih sütunlarından sonra bir Sahur Sonu sütunu yer alır.</translation>
    </message>
    <message>
        <source>prayer=minutes|HH:MM,...</source>
        <translation>prayer=minutes|HH:MM,...</translation>
    </message>
    <message>
        <source>Tick Show Congregation Times: a timetable has each prayer&apos;s congregation (iqama) after its time, Friday&apos;s Dhuhr at Jumu&apos;ah&apos;s. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the call is the call&apos;s own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</source>
        <translation>“Cemaat Vakitlerini Göster” kutusunu işaretler: çizelgede her vaktin cemaat (kamet) saati kendi vaktinden sonra gelir; cuma günü Öğle için Cumanınki kullanılır. Her vakit için (fajr, dhuhr, asr, maghrib, isha, jumuah) ezandan sonra 0 ile 120 arası tam dakika ya da HH:MM biçiminde sabit bir saat (ezandan önceki bir saat, ezanın kendi saati sayılır), ör. fajr=20,jumuah=13:30; boş bir liste hepsini varsayılan değerlerinde bırakır. Her biri için varsayılan: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</translation>
    </message>
    <message>
        <source> (orvanta --help lists the options)</source>
        <translation> (seçenekler için: orvanta --help)</translation>
    </message>
    <message>
        <source>give a command: report, timetable N, month YYYY-MM or qibla</source>
        <translation>bir komut verin: report, timetable N, month YYYY-MM ya da qibla</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: the commands are report, timetable N, month YYYY-MM, places TEXT and qibla</source>
        <translation>bilinmeyen komut &apos;%1&apos;: komutlar şunlardır: report, timetable N, month YYYY-MM, places TEXT ve qibla</translation>
    </message>
    <message>
        <source>timetable needs a number of days, as in: orvanta timetable 30</source>
        <translation>timetable bir gün sayısı ister, örneğin: orvanta timetable 30</translation>
    </message>
    <message>
        <source>the number of days &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>gün sayısı &apos;%1&apos;, 1 ile %2 arasında bir tam sayı değil</translation>
    </message>
    <message>
        <source>a timetable of %1 days from %2 would run past %3, the last date there is</source>
        <translation>%2 tarihinden başlayan %1 günlük bir çizelge, mümkün olan son tarih olan %3 tarihini aşar</translation>
    </message>
    <message>
        <source>month needs a month written YYYY-MM, as in: orvanta month 2027-02</source>
        <translation>month, YYYY-MM biçiminde yazılmış bir ay ister, örneğin: orvanta month 2027-02</translation>
    </message>
    <message>
        <source>the month &apos;%1&apos; is not a month written YYYY-MM from %2 to %3</source>
        <translation>&apos;%1&apos; ayı, %2 ile %3 arasında YYYY-MM biçiminde yazılmış bir ay değil</translation>
    </message>
    <message>
        <source>--months &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>--months &apos;%1&apos;, 1 ile %2 arasında bir tam sayı değil</translation>
    </message>
    <message>
        <source>%1 months from %2 would run past %3, the last month there is</source>
        <translation>%2 ayından başlayan %1 ay, mümkün olan son ay olan %3 ayını aşar</translation>
    </message>
    <message>
        <source>%1 is for month only: drop it</source>
        <translation>%1 yalnızca month içindir: kaldırın</translation>
    </message>
    <message>
        <source>month takes its month as YYYY-MM, not --date: drop --date</source>
        <translation>month, ayını --date ile değil YYYY-MM olarak alır: --date seçeneğini kaldırın</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE: a PDF is not written to the terminal</source>
        <translation>--format pdf için --output FILE gerekir: PDF uçbirime yazılmaz</translation>
    </message>
    <message>
        <source>--output is for --format pdf only: the other forms go to standard output</source>
        <translation>--output yalnızca --format pdf içindir: diğer biçimler standart çıktıya gider</translation>
    </message>
    <message>
        <source>the PDF could not be drawn: no graphics were started for it</source>
        <translation>PDF çizilemedi: bunun için grafik sistemi başlatılmadı</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>beklenmeyen bağımsız değişken &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos; is not a date written YYYY-MM-DD from %2 to %3</source>
        <translation>--date &apos;%1&apos;, %2 ile %3 arasında YYYY-MM-DD biçiminde yazılmış bir tarih değil</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is none of: %3</source>
        <translation>%1 &apos;%2&apos; şunlardan hiçbiri değil: %3</translation>
    </message>
    <message>
        <source>--hijri-correction &apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>--hijri-correction &apos;%1&apos;, %2 ile %3 arasında bir tam sayı değil</translation>
    </message>
    <message>
        <source>--imsak &apos;%1&apos; is not a whole number of minutes from %2 to %3</source>
        <translation>--imsak &apos;%1&apos;, %2 ile %3 arasında tam sayı dakika değil</translation>
    </message>
    <message>
        <source>--iqama: &quot;%1&quot; is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. fajr=20,jumuah=13:30.</source>
        <translation>--iqama: “%1” bir prayer=minutes ya da prayer=HH:MM değil (fajr, dhuhr, asr, maghrib, isha ya da jumuah, her biri bir kez; 0 ile 120 arası tam dakika, 00:00 ile 23:59 arası bir saat), ör. fajr=20,jumuah=13:30.</translation>
    </message>
    <message>
        <source>qibla is written as text only: drop --format</source>
        <translation>qibla yalnızca metin olarak yazılır: --format seçeneğini kaldırın</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not the name of a locale, such as en_GB or de_DE</source>
        <translation>--locale &apos;%1&apos; bir yerel ayar adı değil; örneğin en_GB ya da de_DE gibi bir ad verin</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; is not written &quot;City, Country&quot;</source>
        <translation>--place &apos;%1&apos;, &quot;Şehir, Ülke&quot; biçiminde yazılmamış</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches no place in %2</source>
        <translation>--place &apos;%1&apos;, %2 içinde hiçbir yerle eşleşmiyor</translation>
    </message>
    <message>
        <source> (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)</source>
        <translation> (bu addaki %1 satır dışarıda bırakıldı: enlemleri ya da boylamları Dünya üzerinde geçerli bir sayı değil)</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches %2 places in %3; give --city, --lat and --lon of one of them:</source>
        <translation>--place &apos;%1&apos;, %3 içinde %2 yerle eşleşiyor; bunlardan birinin --city, --lat ve --lon değerlerini verin:</translation>
    </message>
    <message>
        <source>; did you mean: %1</source>
        <translation>; şunu mu demek istediniz: %1</translation>
    </message>
    <message>
        <source>places needs a part of a name, as in: orvanta places london</source>
        <translation>places bir adın bir kısmını ister, örneğin: orvanta places london</translation>
    </message>
    <message>
        <source>places &apos;%1&apos; matches no place in %2</source>
        <translation>places &apos;%1&apos;, %2 içinde hiçbir yerle eşleşmiyor</translation>
    </message>
    <message>
        <source>... and %1 more: give more of the name, or &quot;City, Country&quot; to narrow it to a country, or --all to list them all</source>
        <translation>... ve %1 tane daha: adın daha fazlasını verin, bir ülkeyle sınırlamak için &quot;Şehir, Ülke&quot; yazın ya da hepsini listelemek için --all verin</translation>
    </message>
    <message>
        <source>places: list every match, not only the first 50.</source>
        <translation>places: yalnızca ilk 50&apos;yi değil, tüm eşleşmeleri listele.</translation>
    </message>
    <message>
        <source>places does not use %1: drop it</source>
        <translation>places %1 seçeneğini kullanmaz: kaldırın</translation>
    </message>
    <message>
        <source>--all is for places only: drop it</source>
        <translation>--all yalnızca places içindir: kaldırın</translation>
    </message>
    <message>
        <source>places needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>places için world.db gerekir; bu dosya ne çalışma klasöründe, ne programın yanında, ne de programın veri klasöründe (share/orvanta) bulunuyor.</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number in the form of --locale, such as 15 or 17.5</source>
        <translation>%1 &apos;%2&apos;, --locale biçiminde bir sayı değil, örneğin 15 ya da 17.5 gibi</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not known; orvanta --list-zones lists the ids this computer knows</source>
        <translation>“%1” saat dilimi bilinmiyor; orvanta --list-zones bu bilgisayarın bildiği kimlikleri listeler</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists the ids)</source>
        <translation>Yaz Saati için bir saat dilimi gerekir: --zone verin, örneğin Europe/Oslo (kimlikleri orvanta --list-zones listeler)</translation>
    </message>
    <message>
        <source>Print the time-zone ids that --zone takes, one a line, and exit.</source>
        <translation>--zone seçeneğinin aldığı saat dilimi kimliklerini her satıra bir tane yazdır ve çık.</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); add --summer-time to use them.</source>
        <translation>%1 için saatler %3 tarihinde %2 gösteriyor (%4); bunları kullanmak için --summer-time ekleyin.</translation>
    </message>
    <message>
        <source>%1 is not used by %2</source>
        <translation>%1, %2 tarafından kullanılmaz</translation>
    </message>
    <message>
        <source>%1 is not used by %2 while %3 holds an angle; give %3 &apos;&apos; to use the minutes</source>
        <translation>%3 bir açı içerdiği sürece %1, %2 tarafından kullanılmaz; dakikaları kullanmak için %3 &apos;&apos; verin</translation>
    </message>
    <message>
        <source>there is no display to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>pencerelerin açılacağı bir ekran yok; vakitleri burada yazdırmak için bir komut verin, örneğin: orvanta report (seçenekler için: orvanta --help)</translation>
    </message>
    <message>
        <source>cannot open the display %1 to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>pencerelerin açılacağı %1 ekranı açılamıyor; vakitleri burada yazdırmak için bir komut verin, örneğin: orvanta report (seçenekler için: orvanta --help)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>çıktı yazılamıyor: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>yazma hatası</translation>
    </message>
    <message>
        <source>--place needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>--place için world.db gerekir; bu dosya ne çalışma klasöründe, ne programın yanında, ne de programın veri klasöründe (share/orvanta) bulunuyor.</translation>
    </message>
    <message>
        <source>code</source>
        <translation>kod</translation>
    </message>
    <message>
        <source>The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, fr or ms. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. CSV and JSON keep English names.</source>
        <translation>Yardımın, iletilerin ve metin raporunun dili: en, ar, id, ur, tr, bn, fa, fr ya da ms. Varsayılan: ortamın dili (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), o da yoksa İngilizce. CSV ve JSON İngilizce adları korur.</translation>
    </message>
    <message>
        <source>The language &apos;%1&apos; is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.</source>
        <translation>&apos;%1&apos; dili bilinmiyor: en, ar, id, ur, tr, bn, fa, fr ya da ms kullanın.</translation>
    </message>
    <message>
        <source>The digits of the text report and the month&apos;s PDF: own (the language&apos;s, the default) or latin (0-9). CSV and JSON always write 0-9.</source>
        <translation>Metin raporunun ve ayın PDF&apos;inin rakamları: own (dilin kendi rakamları, varsayılan) ya da latin (0-9). CSV ve JSON her zaman 0-9 yazar.</translation>
    </message>
    <message>
        <source>The clock of the times of the text report and the month&apos;s PDF: 24 (the default) or 12, with the language&apos;s AM and PM. CSV and JSON always write the 24-hour clock.</source>
        <translation>Metin raporundaki ve ayın PDF&apos;indeki saatlerin biçimi: 24 (varsayılan) ya da 12, dilin ÖÖ ve ÖS işaretleriyle. CSV ve JSON her zaman 24 saat biçimini yazar.</translation>
    </message>
</context>
<context>
    <name>Geolocation</name>
    <message>
        <source>JSON Error (0)
Unable to read data from JSON!
</source>
        <translation>JSON Hatası (0)
JSON&apos;dan veri okunamadı!
</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>Konum kartını göster</translation>
    </message>
    <message>
        <source>in the file %1, in the section [geolocation], the line %2=%3</source>
        <translation>%1 dosyasının [geolocation] bölümüne %2=%3 satırını</translation>
    </message>
    <message>
        <source>in the registry key %1, under geolocation, the string value %2 set to %3</source>
        <translation>%1 kayıt defteri anahtarında geolocation altına, değeri %3 olan %2 dize değerini</translation>
    </message>
    <message>
        <source>Location detection needs an access key for the IP-geolocation service, and none is set.
Put %1, then press &quot;Detect Location&quot; again.</source>
        <translation>Konum algılama, IP konum belirleme hizmeti için bir erişim anahtarı gerektirir, ancak hiçbir anahtar ayarlanmamış.
%1 ekleyin, ardından “Konumu Algıla” düğmesine yeniden basın.</translation>
    </message>
    <message>
        <source>Location detection failed: the service refused the request (code %1).
%2</source>
        <translation>Konum algılanamadı: hizmet isteği reddetti (kod %1).
%2</translation>
    </message>
    <message>
        <source>
The plan of this access key allows only plain HTTP. To use it, put %1 (the access key then travels unencrypted).</source>
        <translation>
Bu erişim anahtarının planı yalnızca düz HTTP&apos;ye izin veriyor. Kullanmak için %1 ekleyin (erişim anahtarı bu durumda şifrelenmeden iletilir).</translation>
    </message>
    <message>
        <source>Location detection failed: the service gave no position for this address.
The settings, the city grid and the location card are unchanged.</source>
        <translation>Konum algılanamadı: hizmet bu adres için bir konum vermedi.
Ayarlar, şehir tablosu ve konum kartı değiştirilmedi.</translation>
    </message>
    <message>
        <source>Location detection failed: %1</source>
        <translation>Konum algılanamadı: %1</translation>
    </message>
    <message>
        <source>The country flag could not be loaded: %1</source>
        <translation>Ülke bayrağı yüklenemedi: %1</translation>
    </message>
    <message>
        <source>the service did not answer in time.</source>
        <translation>hizmet zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>the service could not be reached. Check the internet connection.</source>
        <translation>hizmete ulaşılamadı. İnternet bağlantısını denetleyin.</translation>
    </message>
    <message>
        <source>no secure connection to the service could be made.</source>
        <translation>hizmetle güvenli bir bağlantı kurulamadı.</translation>
    </message>
    <message>
        <source>the address, or one that the service redirected to, is not an http or https address.</source>
        <translation>adres ya da hizmetin yönlendirdiği adres bir http veya https adresi değil.</translation>
    </message>
    <message>
        <source>the reply was far larger than expected.</source>
        <translation>yanıt beklenenden çok daha büyüktü.</translation>
    </message>
    <message>
        <source>the request was cancelled.</source>
        <translation>istek iptal edildi.</translation>
    </message>
    <message>
        <source>no complete reply came from the service.</source>
        <translation>hizmetten eksiksiz bir yanıt gelmedi.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The reply is larger than %1 bytes</source>
        <translation>Yanıt %1 bayttan büyük</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>İptal edildi</translation>
    </message>
    <message>
        <source>The HTTP library could not be started</source>
        <translation>HTTP kitaplığı başlatılamadı</translation>
    </message>
    <message>
        <source>The reply nests deeper than %1 levels</source>
        <translation>Yanıt %1 düzeyden daha derin iç içe geçiyor</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; geçerli bir mantıksal değer değil</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Doğru</translation>
    </message>
    <message>
        <source>False</source>
        <translation>Yanlış</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(boş)</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>İslami İlimler Üniversitesi, Karaçi</translation>
    </message>
    <message>
        <source>Islamic Society of North America (ISNA)</source>
        <translation>Kuzey Amerika İslam Birliği (ISNA)</translation>
    </message>
    <message>
        <source>Muslim World League (MWL)</source>
        <translation>Dünya İslam Birliği (MWL)</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah</source>
        <translation>Ümmü&apos;l-Kura, Mekke</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>Mısır Genel Harita Kurumu</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>Kuveyt</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>Özel Ayar</translation>
    </message>
    <message>
        <source>Gulf Region</source>
        <translation>Körfez Bölgesi</translation>
    </message>
    <message>
        <source>Dubai (United Arab Emirates)</source>
        <translation>Dubai (Birleşik Arap Emirlikleri)</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>Katar</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <translation>Hilal Gözlem Komitesi</translation>
    </message>
    <message>
        <source>Singapore (MUIS)</source>
        <translation>Singapur (MUIS)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <translation>Malezya (JAKIM)</translation>
    </message>
    <message>
        <source>Indonesia (Kemenag)</source>
        <translation>Endonezya (Kemenag)</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <translation>Türkiye (Diyanet)</translation>
    </message>
    <message>
        <source>Tehran (Institute of Geophysics)</source>
        <translation>Tahran (Jeofizik Enstitüsü)</translation>
    </message>
    <message>
        <source>Shia Ithna Ashari (Qum)</source>
        <translation>Şii İsnaaşeriyye (Kum)</translation>
    </message>
    <message>
        <source>France (UOIF, 12 degrees)</source>
        <translation>Fransa (UOIF, 12 derece)</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>Rusya</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>Tunus</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>Cezayir</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>Fas</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>Ürdün</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah (Ramadan: Isha 120 min)</source>
        <translation>Ümmü&apos;l-Kurâ, Mekke (Ramazan: Yatsı 120 dk)</translation>
    </message>
    <message>
        <source>Shafii (standard)</source>
        <translation>Şafii (standart)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>Hanefi</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>Düzeltme yok</translation>
    </message>
    <message>
        <source>Middle Of Night</source>
        <translation>Gecenin Ortası</translation>
    </message>
    <message>
        <source>Seventh Of Night</source>
        <translation>Gecenin Yedide Biri</translation>
    </message>
    <message>
        <source>Angle/60th Of Night</source>
        <translation>Açı/Gecenin 60&apos;ta Biri</translation>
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
        <translation>Ülke Adı:</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>Ülke Adı</translation>
    </message>
    <message>
        <source>IP Type:</source>
        <translation>IP Türü:</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP Türü</translation>
    </message>
    <message>
        <source>Region Name:</source>
        <translation>Bölge Adı:</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>Bölge Adı</translation>
    </message>
    <message>
        <source>Continent Code:</source>
        <translation>Kıta Kodu:</translation>
    </message>
    <message>
        <source>Continent Code</source>
        <translation>Kıta Kodu</translation>
    </message>
    <message>
        <source>City Name:</source>
        <translation>Şehir Adı:</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>Şehir Adı</translation>
    </message>
    <message>
        <source>Continent Name:</source>
        <translation>Kıta Adı:</translation>
    </message>
    <message>
        <source>Continent Name</source>
        <translation>Kıta Adı</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>Posta Kodu:</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>Posta Kodu</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>Ülke Kodu:</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>Ülke Kodu</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>Enlem:</translation>
    </message>
    <message>
        <source>Region Code:</source>
        <translation>Bölge Kodu:</translation>
    </message>
    <message>
        <source>Region Code</source>
        <translation>Bölge Kodu</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>Boylam:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Geoname ID:</source>
        <translation>GeoNames Kimliği:</translation>
    </message>
    <message>
        <source>Geoname ID</source>
        <translation>GeoNames Kimliği</translation>
    </message>
    <message>
        <source>Capital:</source>
        <translation>Başkent:</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Başkent</translation>
    </message>
    <message>
        <source>Language Code:</source>
        <translation>Dil Kodu:</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>Dil Kodu</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>Dil Adı:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>Dil Adı</translation>
    </message>
    <message>
        <source>Language Native:</source>
        <translation>Dilin Yerel Adı:</translation>
    </message>
    <message>
        <source>Language Native</source>
        <translation>Dilin Yerel Adı</translation>
    </message>
    <message>
        <source>Calling Code:</source>
        <translation>Telefon Kodu:</translation>
    </message>
    <message>
        <source>Flag Emoji:</source>
        <translation>Bayrak Emojisi:</translation>
    </message>
    <message>
        <source>Country Flag Emoji</source>
        <translation>Ülke Bayrağı Emojisi</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Saat Dilimi:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>Flag Emoji Unicode:</source>
        <translation>Bayrak Emojisi Unicode:</translation>
    </message>
    <message>
        <source>Country Flag Emoji Unicode</source>
        <translation>Ülke Bayrağı Emojisi Unicode</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL</source>
        <translation>Veriler: geonames.org, CC BY 4.0, değiştirilmiş; timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>DB Error (0)
Unable to read data from DB!
</source>
        <translation>Veritabanı Hatası (0)
Veritabanından veri okunamadı!
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a query ran longer than %1 seconds and was stopped; the file does not look like world.db</source>
        <translation>bir sorgu %1 saniyeden uzun sürdü ve durduruldu; dosya world.db&apos;ye benzemiyor</translation>
    </message>
    <message>
        <source>a row holds a text longer than %1 bytes; the file does not look like world.db</source>
        <translation>bir satır %1 bayttan uzun bir metin içeriyor; dosya world.db&apos;ye benzemiyor</translation>
    </message>
    <message>
        <source>the rows found hold more than %1 MB of text; the file does not look like world.db</source>
        <translation>bulunan satırlar toplam %1 MB&apos;tan fazla metin içeriyor; dosya world.db&apos;ye benzemiyor</translation>
    </message>
</context>
<context>
    <name>Prayers</name>
    <message>
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>Gün batımı</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Yatsı</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Fridays are shaded and bold; a bar before the date marks a day of Ramadan.</source>
        <translation>Cuma günleri gölgeli ve kalın yazılır; tarihten önceki çizgi Ramazan gününü gösterir.</translation>
    </message>
    <message>
        <source>Made by Orvanta on %1</source>
        <translation>Orvanta ile %1 tarihinde hazırlandı</translation>
    </message>
    <message>
        <source>Prayer times, %1, %2</source>
        <translation>Namaz vakitleri, %1, %2</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>cannot write the PDF %1</source>
        <translation>%1 PDF dosyası yazılamıyor</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Komut satırı seçenekleri hakkında yardım gösterir.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt&apos;ye özgü seçenekler dahil yardım gösterir.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgisini gösterir.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Bilinmeyen seçenek &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Bilinmeyen seçenekler: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; sonrasında değer eksik.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; sonrasında beklenmeyen değer.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Kullanım: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argümanlar:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[seçenekler]</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Kaydetme</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Varsayılanları Geri Yükle</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden Dene</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Yoksay</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>DB Error (0)
Unable to read data from DB, make sure the query is meaningful!
</source>
        <translation>Veritabanı Hatası (0)
Veritabanından veri okunamadı, sorgunun anlamlı olduğundan emin olun!
</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>Gece Yarısı</translation>
    </message>
    <message>
        <source>High Lat. method: </source>
        <translation>Yüksek enlem yöntemi: </translation>
    </message>
    <message>
        <source>Asr method: </source>
        <translation>İkindi yöntemi: </translation>
    </message>
    <message>
        <source>Calculation method: </source>
        <translation>Hesaplama yöntemi: </translation>
    </message>
    <message>
        <source>Adjustments: %1 minutes</source>
        <translation>Düzeltmeler: %1 dakika</translation>
    </message>
    <message>
        <source>Elevation: %1 m</source>
        <translation>Rakım: %1 m</translation>
    </message>
    <message>
        <source>Prayer times for date </source>
        <translation>Namaz vakitleri — tarih </translation>
    </message>
    <message>
        <source>Prayer times for dates from </source>
        <translation>Namaz vakitleri — tarihler </translation>
    </message>
    <message>
        <source> to </source>
        <translation> – </translation>
    </message>
    <message>
        <source> using timezone </source>
        <translation> — saat dilimi </translation>
    </message>
    <message>
        <source> and Latitude </source>
        <translation> — enlem </translation>
    </message>
    <message>
        <source> and Longitude </source>
        <translation> — boylam </translation>
    </message>
    <message>
        <source> for the city of </source>
        <translation> — şehir </translation>
    </message>
    <message>
        <source> in the country of </source>
        <translation> — ülke </translation>
    </message>
    <message>
        <source>Hijri date: </source>
        <translation>Hicri tarih: </translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>Hicri</translation>
    </message>
    <message>
        <source>Imsak</source>
        <translation>Sahur Sonu</translation>
    </message>
    <message>
        <source>Iqama</source>
        <translation>Kamet</translation>
    </message>
    <message>
        <source>Length of the night: </source>
        <translation>Gecenin uzunluğu: </translation>
    </message>
    <message>
        <source>First third of the night ends at: </source>
        <translation>Gecenin ilk üçte birinin bitişi: </translation>
    </message>
    <message>
        <source>Second third of the night ends at: </source>
        <translation>Gecenin ikinci üçte birinin bitişi: </translation>
    </message>
    <message>
        <source>Length of third of the night: </source>
        <translation>Gecenin üçte birinin uzunluğu: </translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)</source>
        <translation>N.T = Denizcilik Alacakaranlığı (Fecr-i Sâdık الفجر الصادق)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at </source>
        <translation>Fecr-i Sâdık, astronomik alacakaranlık değil, asıl sabah namazı vaktidir; saat </translation>
    </message>
    <message>
        <source>C.T = Civil Twilight (Al-Isfar) الإسفار</source>
        <translation>C.T = Sivil Alacakaranlık (İsfar) الإسفار</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq starts at: </source>
        <translation>Fecr-i Sâdık başlangıcı: </translation>
    </message>
    <message>
        <source>Al-Isfar starts at: </source>
        <translation>İsfar başlangıcı: </translation>
    </message>
    <message>
        <source> and ends at: </source>
        <translation> ve bitişi: </translation>
    </message>
    <message>
        <source> Sunrise.</source>
        <translation> güneşin doğuşu.</translation>
    </message>
    <message>
        <source>Dhuha prayer time starts at: </source>
        <translation>Kuşluk namazı vaktinin başlangıcı: </translation>
    </message>
    <message>
        <source>Date 		</source>
        <translation>Tarih 		</translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق</source>
        <translation>N.T = Denizcilik Alacakaranlığı = Fecr-i Sâdık الفجر الصادق</translation>
    </message>
    <message>
        <source>C.T = Civil Twilight = Al-Isfar الإسفار</source>
        <translation>C.T = Sivil Alacakaranlık = İsfar الإسفار</translation>
    </message>
    <message>
        <source>Latitude %1, Longitude %2</source>
        <translation>Enlem %1, Boylam %2</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>Saat dilimi: %1</translation>
    </message>
    <message>
        <source>A timetable can cover at most %1 days and must end by %2.
Please enter a smaller number of days.</source>
        <translation>Bir çizelge en fazla %1 günü kapsayabilir ve en geç %2 tarihinde bitmelidir.
Lütfen daha az gün sayısı girin.</translation>
    </message>
    <message>
        <source>A high-latitude method in the Settings (&quot;Middle Of Night&quot;, &quot;Seventh Of Night&quot; or &quot;Angle/60th Of Night&quot;) fills Fajr, Maghrib and Isha on days that have a sunrise and a sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.</source>
        <translation>Ayarlardaki bir yüksek enlem yöntemi (“Gecenin Ortası”, “Gecenin Yedide Biri” ya da “Açı/Gecenin 60&apos;ta Biri”), güneşin doğup battığı günlerde İmsak, Akşam ve Yatsı vakitlerini doldurur. Hiçbir yöntem N.T. (güneş ufkun 12 derece altında), C.T. (6 derece) ya da Gece Yarısı (Gün Batımı ve N.T.&apos;den) vakitlerini doldurmaz: güneşin o kadar alçalmadığı günlerde bunlar boş kalır.</translation>
    </message>
    <message>
        <source>One day of this timetable, %1, has no time in one or more columns: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>Bu çizelgenin bir gününde, %1 tarihinde, bir ya da daha fazla sütunda vakit yok: bu enlemde o gün güneş ufkun yeterince altına inmiyor ya da hiç doğmuyor veya batmıyor.

</translation>
    </message>
    <message>
        <source>This day has no time in one or more rows: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>Bu günün bir ya da daha fazla satırında vakit yok: bu enlemde o gün güneş ufkun yeterince altına inmiyor ya da hiç doğmuyor veya batmıyor.

</translation>
    </message>
    <message>
        <source>%1 days of this timetable have no time in one or more columns, the first on %2 and the last on %3: at this latitude the sun does not go far enough below the horizon on those days, or does not rise or set.

</source>
        <translation>Bu çizelgenin %1 gününde bir ya da daha fazla sütunda vakit yok; ilki %2, sonuncusu %3 tarihinde: bu enlemde o günlerde güneş ufkun yeterince altına inmiyor ya da hiç doğmuyor veya batmıyor.

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Zone Error (0)
Only numbers are accepted!
</source>
        <translation>Saat Dilimi Hatası (0)
Yalnızca sayı kabul edilir!
</translation>
    </message>
    <message>
        <source>The latitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Enlem %1 geçerli aralığın dışında: %2 ile %3 arasında bir değer girin.</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Boylam %1 geçerli aralığın dışında: %2 ile %3 arasında bir değer girin.</translation>
    </message>
    <message>
        <source>The time zone %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Saat dilimi %1 geçerli aralığın dışında: %2 ile %3 arasında bir değer girin.</translation>
    </message>
    <message>
        <source>The elevation %1 is out of range: enter a value from %2 to %3.</source>
        <translation>Rakım %1 geçerli aralığın dışında: %2 ile %3 arasında bir değer girin.</translation>
    </message>
    <message>
        <source>The text in %1 is not a number: enter a value from %2 to %3.</source>
        <translation>%1 alanındaki metin bir sayı değil: %2 ile %3 arasında bir değer girin.</translation>
    </message>
    <message>
        <source>The value %1 in %2 is out of range: enter a value from %3 to %4.</source>
        <translation>%2 alanındaki %1 değeri geçerli aralığın dışında: %3 ile %4 arasında bir değer girin.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Time-Zone</source>
        <translation>Saat Dilimi</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>Rakım (m)</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes</source>
        <translation>Öğle-Dakika</translation>
    </message>
    <message>
        <source>Maghrib-Minutes</source>
        <translation>Akşam-Dakika</translation>
    </message>
    <message>
        <source>Isha-Minutes</source>
        <translation>Yatsı-Dakika</translation>
    </message>
    <message>
        <source>Fajr-Angle</source>
        <translation>İmsak-Açı</translation>
    </message>
    <message>
        <source>Maghrib-Angle</source>
        <translation>Akşam-Açı</translation>
    </message>
    <message>
        <source>Isha-Angle</source>
        <translation>Yatsı-Açı</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); tick Summer Time to use them.</source>
        <translation>%1 için saatler %3 tarihinde %2 gösteriyor (%4); bunları kullanmak için “Yaz Saati” kutusunu işaretleyin.</translation>
    </message>
    <message>
        <source>Fajr 19.5 degrees, Isha 90 minutes after Maghrib</source>
        <translation>İmsak 19,5 derece, Yatsı Akşamdan 90 dakika sonra</translation>
    </message>
    <message>
        <source>Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes</source>
        <translation>İmsak 18,2 derece, Yatsı 18,2 derece; Güneş -3, Öğle +3, İkindi +3, Akşam +3 dakika</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 90 minutes after Maghrib</source>
        <translation>İmsak 18 derece, Yatsı Akşamdan 90 dakika sonra</translation>
    </message>
    <message>
        <source>Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 degrees no further than a seventh of the night from sunrise and sunset</source>
        <translation>İmsak ve Yatsı enleme ve mevsime göre; Öğle +5, Akşam +3 dakika; 55 derecenin üzerinde güneşin doğuşundan ve batışından gecenin yedide birinden daha uzak değil</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute</source>
        <translation>İmsak 20 derece, Yatsı 18 derece; Öğle +1 dakika</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down</source>
        <translation>İmsak 18 derece, Yatsı 18 derece; Öğle +1 dakika; vakitler yukarı, Güneş aşağı yuvarlanır</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down</source>
        <translation>İmsak 20 derece, Yatsı 18 derece; İmsak +2, Güneş -2, Öğle +3, İkindi +2, Akşam +2, Yatsı +2 dakika; vakitler yukarı, Güneş aşağı yuvarlanır</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes</source>
        <translation>İmsak 18 derece, Yatsı 17 derece; Güneş -7, Öğle +5, İkindi +4, Akşam +7 dakika</translation>
    </message>
    <message>
        <source>Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>İmsak 17,7 derece, Akşam 4,5 derece, Yatsı 14 derece; gece yarısı, gün batımı ile İmsak arasından</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>İmsak 16 derece, Akşam 4 derece, Yatsı 14 derece; gece yarısı, gün batımı ile İmsak arasından</translation>
    </message>
    <message>
        <source>Fajr 12 degrees, Isha 12 degrees</source>
        <translation>İmsak 12 derece, Yatsı 12 derece</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Isha 15 degrees</source>
        <translation>İmsak 16 derece, Yatsı 15 derece</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees</source>
        <translation>İmsak 18 derece, Yatsı 18 derece</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees</source>
        <translation>İmsak 18 derece, Yatsı 17 derece</translation>
    </message>
    <message>
        <source>Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; Sunrise, Sunset and Maghrib at the place&apos;s elevation</source>
        <translation>İmsak 19 derece, Yatsı 17 derece; Güneş -3, Öğle +5, Akşam +4 dakika; Güneş, Gün Batımı ve Akşam yerin rakımına göre</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes</source>
        <translation>İmsak 18 derece, Yatsı 18 derece; Akşam +5 dakika</translation>
    </message>
    <message>
        <source>Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of Ramadan by the Hijri date (with its correction); Dhuhr +1 minute</source>
        <translation>İmsak 18,5 derece, Yatsı Akşamdan 90 dakika sonra, Hicri tarihe göre (düzeltmesiyle) Ramazan günlerinde 120 dakika sonra; Öğle +1 dakika</translation>
    </message>
    <message>
        <source>Qibla %1° from north, %2 km</source>
        <translation>Kıble kuzeyden %1°, %2 km</translation>
    </message>
    <message>
        <source>Qibla: this place is the Kaaba itself</source>
        <translation>Kıble: bu yer Kâbe&apos;nin kendisi</translation>
    </message>
    <message>
        <source>Qibla: any direction, %1 km (the Kaaba&apos;s antipode)</source>
        <translation>Kıble: her yön, %1 km (Kâbe&apos;nin tam karşı noktası)</translation>
    </message>
    <message>
        <source>Qibla: south along the meridian of %1, %2 km</source>
        <translation>Kıble: %1 meridyeni boyunca güneye, %2 km</translation>
    </message>
    <message>
        <source>Qibla: north along the meridian of %1, %2 km</source>
        <translation>Kıble: %1 meridyeni boyunca kuzeye, %2 km</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Düzeltmeler</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>Güneş</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>Minutes added to each time on top of the calculation method&apos;s own, from -59 to 59 (&quot;my mosque calls Isha two minutes later&quot;). N.T., C.T., Sunset and the night keep their astronomical values.</source>
        <translation>Hesaplama yönteminin kendi değerlerine ek olarak her vakte eklenen dakikalar, -59 ile 59 arası (“camimde yatsı ezanı iki dakika geç okunuyor”). N.T., C.T., Gün Batımı ve gece astronomik değerlerini korur.</translation>
    </message>
    <message>
        <source>Correct Sunrise, Sunset and Maghrib for elevation</source>
        <translation>Güneş, Gün Batımı ve Akşamı rakıma göre düzelt</translation>
    </message>
    <message>
        <source>Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the place&apos;s elevation, as the &quot;Morocco&quot; method always does. Fajr, Isha and a Maghrib given as an angle stay as they are.</source>
        <translation>Güneş, Gün Batımı ve gün batımından sayılan Akşam vakti, “Fas” yönteminin her zaman yaptığı gibi, yerin rakımından görülen ufka göre alınır. İmsak, Yatsı ve açıyla verilen Akşam vakti olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Show Imsak</source>
        <translation>Sahur Sonunu Göster</translation>
    </message>
    <message>
        <source>Minutes before Fajr</source>
        <translation>İmsaktan önceki dakika</translation>
    </message>
    <message>
        <source>Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted above: a row of the day&apos;s report and a column of the timetable, before N.T.</source>
        <translation>Sahur Sonu, yani sahurun bittiği vakit: yukarıda düzeltilmiş İmsaktan bu kadar dakika (0 ile 30 arası) önce; günün raporunda bir satır, çizelgede N.T.&apos;den önce bir sütun.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Prayer Settings</source>
        <translation>Vakit Ayarları</translation>
    </message>
    <message>
        <source>select prayer time calculation method</source>
        <translation>namaz vakti hesaplama yöntemini seçin</translation>
    </message>
    <message>
        <source>select Juristic method for calculating Asr prayer time</source>
        <translation>İkindi vaktinin hesaplanması için fıkhi yöntemi seçin</translation>
    </message>
    <message>
        <source>select adjusting method for higher latitude</source>
        <translation>yüksek enlemler için düzeltme yöntemini seçin</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Hesaplama yöntemi</translation>
    </message>
    <message>
        <source>Asr method</source>
        <translation>İkindi yöntemi</translation>
    </message>
    <message>
        <source>High latitude method</source>
        <translation>Yüksek enlem yöntemi</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Şehir</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Enlem</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Boylam</translation>
    </message>
    <message>
        <source>Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and Maghrib at the horizon seen from there, other methods when More Settings asks them to</source>
        <translation>Deniz seviyesinden yükseklik (metre), -500 ile 9000 arası: Fas yöntemi Güneş, Gün Batımı ve Akşam vaktini buradan görülen ufka göre alır, diğer yöntemler ise Diğer Ayarlar&apos;da istendiğinde</translation>
    </message>
    <message>
        <source>Detect Location</source>
        <translation>Konumu Algıla</translation>
    </message>
    <message>
        <source>Detect location from IP, Requires internet connection.</source>
        <translation>Konumu IP adresinden algıla. İnternet bağlantısı gerekir.</translation>
    </message>
    <message>
        <source>Load Location</source>
        <translation>Konumu Yükle</translation>
    </message>
    <message>
        <source>Load coordinates of selected city</source>
        <translation>Seçili şehrin koordinatlarını yükle</translation>
    </message>
    <message>
        <source>Round Time Zone</source>
        <translation>Saat Dilimini Yuvarla</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>Yaz Saati</translation>
    </message>
    <message>
        <source>Take each date&apos;s clock offset, summer time included, from the place&apos;s time zone</source>
        <translation>Her tarihin saat farkını, yaz saati dahil, yerin saat diliminden al</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>The place&apos;s time zone (for example Europe/Oslo), used by Summer Time</source>
        <translation>Yerin saat dilimi (örneğin Europe/Oslo); Yaz Saati bunu kullanır</translation>
    </message>
    <message>
        <source>Remember Settings</source>
        <translation>Ayarları Hatırla</translation>
    </message>
    <message>
        <source>Start with these settings next time</source>
        <translation>Bir sonraki açılışta bu ayarlarla başla</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <translation>Tepside Göster</translation>
    </message>
    <message>
        <source>Keep Orvanta in the system tray and announce each prayer</source>
        <translation>Orvanta&apos;yı sistem tepsisinde tut ve her vakti duyur</translation>
    </message>
    <message>
        <source>More Settings...</source>
        <translation>Diğer Ayarlar...</translation>
    </message>
    <message>
        <source>Adjustments of the times, the Hijri date and sounds</source>
        <translation>Vakit düzeltmeleri, Hicri tarih ve sesler</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>Diğer Ayarlar</translation>
    </message>
    <message>
        <source>Calculate Time Zone using manually entered Longitude.</source>
        <translation>Saat dilimini elle girilen boylama göre hesapla.</translation>
    </message>
    <message>
        <source>Time zone from longitude</source>
        <translation>Boylamdan saat dilimi</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>Konum kartını göster</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Yerler</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>No country selected!</source>
        <translation>Ülke seçilmedi!</translation>
    </message>
    <message>
        <source>DB Login</source>
        <translation>Veritabanı Girişi</translation>
    </message>
    <message>
        <source>The city database world.db is neither in the working folder, nor beside the program, nor in its data folder. Choose the database file to use until the program ends.</source>
        <translation>Şehir veritabanı world.db ne çalışma klasöründe, ne programın yanında, ne de programın veri klasöründe bulunuyor. Program kapanana kadar kullanılacak veritabanı dosyasını seçin.</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>&amp;Veritabanı dosyası:</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>Veritabanı dosyası</translation>
    </message>
    <message>
        <source>Asking the location service where this computer is...</source>
        <translation>Konum hizmetine bu bilgisayarın nerede olduğu soruluyor...</translation>
    </message>
    <message>
        <source>Location detection in progress</source>
        <translation>Konum algılanıyor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Browse for the database file</source>
        <translation>Veritabanı dosyasına gözat</translation>
    </message>
    <message>
        <source>Choose the city database</source>
        <translation>Şehir veritabanını seçin</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>SQLite veritabanları (*.db *.sqlite *.sqlite3);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Hijri Date</source>
        <translation>Hicri Tarih</translation>
    </message>
    <message>
        <source>Show Hijri Date</source>
        <translation>Hicri Tarihi Göster</translation>
    </message>
    <message>
        <source>Name the Hijri date (Umm al-Qura) in the report&apos;s title, a timetable&apos;s Hijri column and the tray</source>
        <translation>Hicri tarihi (Ümmü&apos;l-Kura) raporun başlığında, çizelgenin Hicri sütununda ve tepside göster</translation>
    </message>
    <message>
        <source>Hijri Date Correction</source>
        <translation>Hicri Tarih Düzeltmesi</translation>
    </message>
    <message>
        <source>Days added to the Umm al-Qura date, where the month begins by sighting the moon</source>
        <translation>Ayın hilalin görülmesiyle başladığı yerlerde Ümmü&apos;l-Kura tarihine eklenen gün sayısı</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Bugün: %1</translation>
    </message>
    <message>
        <source>Congregation</source>
        <translation>Cemaat</translation>
    </message>
    <message>
        <source>Show Congregation Times</source>
        <translation>Cemaat Vakitlerini Göster</translation>
    </message>
    <message>
        <source>A timetable, its saved and printed forms and the data files show each prayer&apos;s congregation (iqama) after its time</source>
        <translation>Çizelge, onun kaydedilen ve yazdırılan biçimleri ve veri dosyaları her vaktin cemaat (kamet) saatini vaktinden sonra gösterir</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>İmsak</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>Öğle</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>İkindi</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>Akşam</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>Yatsı</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>minutes after the call</source>
        <translation>ezandan bu kadar dakika sonra</translation>
    </message>
    <message>
        <source>at</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>%1: minutes</source>
        <translation>%1: dakika</translation>
    </message>
    <message>
        <source>%1: minutes after the call</source>
        <translation>%1: ezandan sonraki dakika</translation>
    </message>
    <message>
        <source>%1: at a fixed time</source>
        <translation>%1: sabit bir saatte</translation>
    </message>
    <message>
        <source>%1: fixed time</source>
        <translation>%1: sabit saat</translation>
    </message>
    <message>
        <source>A fixed time earlier than the call is shown as the call&apos;s own time: no congregation starts before its prayer&apos;s time. Jumu&apos;ah is Friday&apos;s Dhuhr.</source>
        <translation>Ezandan önceye denk gelen sabit bir saat, ezanın kendi saati olarak gösterilir: hiçbir cemaat kendi namazının vaktinden önce başlamaz. Cuma, cuma günkü Öğle namazıdır.</translation>
    </message>
    <message>
        <source>Remind minutes before the congregation (0 = off):</source>
        <translation>Cemaatten kaç dakika önce hatırlatılsın (0 = kapalı):</translation>
    </message>
    <message>
        <source>A notification from the tray this many minutes before each congregation, while Show Congregation Times is ticked</source>
        <translation>“Cemaat Vakitlerini Göster” işaretliyken, her cemaatten bu kadar dakika önce tepsiden bir bildirim</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes:</source>
        <translation>Öğle-Dakika:</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for calculating Dhuhr prayer time</source>
        <translation>Öğle vaktinin hesaplanması için zevalden (güneşin tepe noktası) sonraki dakika</translation>
    </message>
    <message>
        <source>Maghrib-Minutes:</source>
        <translation>Akşam-Dakika:</translation>
    </message>
    <message>
        <source>minutes after sunset for calculating Maghrib prayer time</source>
        <translation>Akşam vaktinin hesaplanması için gün batımından sonraki dakika</translation>
    </message>
    <message>
        <source>Isha-Minutes:</source>
        <translation>Yatsı-Dakika:</translation>
    </message>
    <message>
        <source>minutes after Maghrib for calculating Isha prayer time</source>
        <translation>Yatsı vaktinin hesaplanması için Akşam vaktinden sonraki dakika</translation>
    </message>
    <message>
        <source>Fajr-Angle:</source>
        <translation>İmsak-Açı:</translation>
    </message>
    <message>
        <source>angle for calculating Fajr prayer time</source>
        <translation>İmsak vaktinin hesaplanması için açı</translation>
    </message>
    <message>
        <source>Maghrib-Angle:</source>
        <translation>Akşam-Açı:</translation>
    </message>
    <message>
        <source>angle for calculating Maghrib prayer time</source>
        <translation>Akşam vaktinin hesaplanması için açı</translation>
    </message>
    <message>
        <source>Isha-Angle:</source>
        <translation>Yatsı-Açı:</translation>
    </message>
    <message>
        <source>angle for calculating Isha prayer time</source>
        <translation>Yatsı vaktinin hesaplanması için açı</translation>
    </message>
    <message>
        <source>Time-Zone:</source>
        <translation>Saat Dilimi:</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Elevation (m):</source>
        <translation>Rakım (m):</translation>
    </message>
    <message>
        <source> min</source>
        <translation> dk</translation>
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
        <translation>Orvanta&apos;yı Göster</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>Aylık Tablo...</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Bildirimler</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Orvanta tray menu</source>
        <translation>Orvanta tepsi menüsü</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Orvanta cannot play the sound</source>
        <translation>Orvanta sesi çalamıyor</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read (%2). The built-in chime plays instead; choose another file on the Sound page of More Settings.</source>
        <translation>“%1” ses dosyası okunamıyor (%2). Onun yerine yerleşik zil sesi çalıyor; Diğer Ayarlar&apos;ın Ses sayfasından başka bir dosya seçin.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>dosya yok</translation>
    </message>
    <message>
        <source>it is not readable</source>
        <translation>okuma izni yok</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played (%2). The built-in chime plays instead; choose a file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.</source>
        <translation>“%1” ses dosyası çalınamıyor (%2). Onun yerine yerleşik zil sesi çalıyor; Diğer Ayarlar&apos;ın Ses sayfasından başka biçimde (Ogg, Opus, MP3 ya da WAV) bir dosya seçin.</translation>
    </message>
    <message>
        <source>the player did not start in 5 seconds</source>
        <translation>oynatıcı 5 saniye içinde başlamadı</translation>
    </message>
    <message>
        <source>it gave no sound in 5 seconds</source>
        <translation>5 saniye içinde hiç ses çıkmadı</translation>
    </message>
    <message>
        <source>No audio output was found, so the prayer sound is not heard. Connect speakers or headphones, or start the sound server, then try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>Ses çıkışı bulunamadı, bu yüzden vakit sesi duyulmuyor. Hoparlör ya da kulaklık bağlayın veya ses sunucusunu başlatın, ardından Diğer Ayarlar&apos;ın Ses sayfasında “Dinle” düğmesini deneyin. Bildirimler sürüyor.</translation>
    </message>
    <message>
        <source>The sound could not be played (%1). Check the computer&apos;s sound settings and try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>Ses çalınamadı (%1). Bilgisayarın ses ayarlarını denetleyin ve Diğer Ayarlar&apos;ın Ses sayfasında “Dinle” düğmesini deneyin. Bildirimler sürüyor.</translation>
    </message>
    <message>
        <source>the audio device cannot be opened</source>
        <translation>ses aygıtı açılamıyor</translation>
    </message>
    <message>
        <source>the audio output failed</source>
        <translation>ses çıkışı başarısız oldu</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>These settings act only while &quot;Show in Tray&quot; is ticked in the settings window.</source>
        <translation>Bu ayarlar yalnızca ayarlar penceresinde “Tepside Göster” işaretliyken geçerlidir.</translation>
    </message>
    <message>
        <source>Play a sound at prayer times</source>
        <translation>Namaz vakitlerinde ses çal</translation>
    </message>
    <message>
        <source>Sound at:</source>
        <translation>Şu vakitlerde:</translation>
    </message>
    <message>
        <source>Fajr sound:</source>
        <translation>İmsak sesi:</translation>
    </message>
    <message>
        <source>Other prayers:</source>
        <translation>Diğer vakitler:</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>Yerleşik zil sesi</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Seç...</translation>
    </message>
    <message>
        <source>Use Chime</source>
        <translation>Zil Sesini Kullan</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Dinle</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>Ses Seçin</translation>
    </message>
    <message>
        <source>Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)</source>
        <translation>Ses dosyaları (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Ses düzeyi:</translation>
    </message>
    <message>
        <source>Remind minutes before (0 = off):</source>
        <translation>Kaç dakika önce hatırlatılsın (0 = kapalı):</translation>
    </message>
    <message>
        <source>Short tone with reminders</source>
        <translation>Hatırlatmalarda kısa ton</translation>
    </message>
    <message>
        <source>Remind minutes before sunrise (0 = off):</source>
        <translation>Güneş doğmadan kaç dakika önce hatırlatılsın (0 = kapalı):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Suhur ends (0 = off):</source>
        <translation>Ramazan&apos;da sahur bitmeden kaç dakika önce hatırlatılsın (0 = kapalı):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Iftar (0 = off):</source>
        <translation>Ramazan&apos;da iftardan kaç dakika önce hatırlatılsın (0 = kapalı):</translation>
    </message>
    <message>
        <source>Call Friday&apos;s Dhuhr Jumu&apos;ah</source>
        <translation>Cuma günü Öğle vaktini “Cuma” olarak adlandır</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Çalınıyor: %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 sonra</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Her Zaman Üstte</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Yer</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <translation>Hicri tarih</translation>
    </message>
    <message>
        <source>Current prayer</source>
        <translation>Şimdiki vakit</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>Sonraki vakit</translation>
    </message>
    <message>
        <source>Time left to the next prayer</source>
        <translation>Sonraki vakte kalan süre</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>%1 %2, passed</source>
        <translation>%1 %2, geçti</translation>
    </message>
    <message>
        <source>%1 %2, now</source>
        <translation>%1 %2, şimdi</translation>
    </message>
    <message>
        <source>%1 iqama %2</source>
        <translation>%1 kameti %2</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Prayer Times</source>
        <translation>Namaz Vakitleri</translation>
    </message>
    <message>
        <source>Calculate this many days</source>
        <translation>Hesaplanacak gün sayısı</translation>
    </message>
    <message>
        <source>Calculate this many days.</source>
        <translation>Bu kadar günü hesapla.</translation>
    </message>
    <message>
        <source>Calculate Prayer Times</source>
        <translation>Namaz Vakitlerini Hesapla</translation>
    </message>
    <message>
        <source>Calculate prayer times using given date and number of days.</source>
        <translation>Verilen tarih ve gün sayısıyla namaz vakitlerini hesapla.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Show settings.</source>
        <translation>Ayarları göster.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Show the time left to the next prayer and today&apos;s times.</source>
        <translation>Sonraki vakte kalan süreyi ve bugünün vakitlerini göster.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Prayer times report</source>
        <translation>Namaz vakitleri raporu</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Yazdır...</translation>
    </message>
    <message>
        <source>Save Prayer Times</source>
        <translation>Namaz Vakitlerini Kaydet</translation>
    </message>
    <message>
        <source>Text as shown, tab-separated (*.txt)</source>
        <translation>Gösterildiği gibi metin, sekmeyle ayrılmış (*.txt)</translation>
    </message>
    <message>
        <source>CSV files, one row a day (*.csv)</source>
        <translation>CSV dosyaları, günde bir satır (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>%1 kaydedilemedi:
%2</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation>Namaz vakitleri</translation>
    </message>
    <message>
        <source>Could not print to %1:
%2</source>
        <translation>%1 hedefine yazdırılamadı:
%2</translation>
    </message>
    <message>
        <source>the printer did not accept the document</source>
        <translation>yazıcı belgeyi kabul etmedi</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sayfa %1 / %2</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>Aylık Tablo...</translation>
    </message>
    <message>
        <source>Show the prayer times of a whole month.</source>
        <translation>Bir ayın tüm namaz vakitlerini göster.</translation>
    </message>
    <message>
        <source>Prayer Times: %1</source>
        <translation>Namaz Vakitleri: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>PDF Olarak Kaydet...</translation>
    </message>
    <message>
        <source>Prayer times of the month</source>
        <translation>Ayın namaz vakitleri</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>Ramazan</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>no time</source>
        <translation>vakit yok</translation>
    </message>
    <message>
        <source>The month cannot be computed with these settings:
%1</source>
        <translation>Ay bu ayarlarla hesaplanamıyor:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF dosyaları (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Month as PDF</source>
        <translation>Ayı PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>Location Card</source>
        <translation>Konum Kartı</translation>
    </message>
    <message>
        <source>Is it in Europe?</source>
        <translation>Avrupa&apos;da mı?</translation>
    </message>
    <message>
        <source>Country Flag</source>
        <translation>Ülke Bayrağı</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvanta developers</source>
        <translation>Telif hakkı (C) 2026 Orvanta geliştiricileri</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>Bu program ücretsizdir.</translation>
    </message>
    <message>
        <source>You may use and share it freely</source>
        <translation>Ticari olmayan her amaçla</translation>
    </message>
    <message>
        <source>for any non-commercial purpose.</source>
        <translation>özgürce kullanabilir ve paylaşabilirsiniz.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>----------------------------------------</source>
        <translation>----------------------------------------</translation>
    </message>
    <message>
        <source>The authors accept no responsibility</source>
        <translation>Yazarlar, kullanımından doğabilecek</translation>
    </message>
    <message>
        <source>for any damage arising from its use</source>
        <translation>hiçbir zarardan sorumlu değildir</translation>
    </message>
    <message>
        <source>and give no warranty of any kind,</source>
        <translation>ve açık ya da örtük</translation>
    </message>
    <message>
        <source>express or implied.</source>
        <translation>hiçbir garanti vermez.</translation>
    </message>
    <message>
        <source>You use this program</source>
        <translation>Bu programı tümüyle</translation>
    </message>
    <message>
        <source>entirely at your own risk.</source>
        <translation>kendi sorumluluğunuzda kullanırsınız.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Program simgesi</translation>
    </message>
    <message>
        <source>Orvanta logo</source>
        <translation>Orvanta logosu</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Sorumluluk reddi</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Beklenmeyen bir hata oluştu.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
Check that the file can be written and is not damaged; the next start uses the values it can read there.</source>
        <translation>Ayarlar %1 dosyasına kaydedilemedi.
Dosyanın yazılabilir ve sağlam olduğunu denetleyin; bir sonraki açılışta orada okunabilen değerler kullanılır.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Start Orvanta at login, in the tray</source>
        <translation>Oturum açılınca Orvanta&apos;yı tepside başlat</translation>
    </message>
    <message>
        <source>Writes an entry in your autostart folder that starts Orvanta in the tray, without the About box or the main window; unticked, the entry is removed.</source>
        <translation>Otomatik başlatma klasörünüze, Orvanta&apos;yı Hakkında kutusu ve ana pencere olmadan tepside başlatan bir girdi yazar; işaret kaldırılınca girdi silinir.</translation>
    </message>
    <message>
        <source>The login entry %1 could not be written: %2</source>
        <translation>%1 oturum açma girdisi yazılamadı: %2</translation>
    </message>
    <message>
        <source>The login entry %1 could not be removed.</source>
        <translation>%1 oturum açma girdisi kaldırılamadı.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>klasörü oluşturulamadı</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Dil:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>Applies at once to every window, the report, the tray and printed pages. Saved CSV and JSON files keep English names.</source>
        <translation>Tüm pencerelere, rapora, tepsiye ve yazdırılan sayfalara hemen uygulanır. Kaydedilen CSV ve JSON dosyaları İngilizce adları korur.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Rakamlar</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Rakamlar:</translation>
    </message>
    <message>
        <source>The language&apos;s own</source>
        <translation>Dilin kendi rakamları</translation>
    </message>
    <message>
        <source>Latin (0-9)</source>
        <translation>Latin (0-9)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>Saat:</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 saat</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12 saat</translation>
    </message>
</context>
</TS>
