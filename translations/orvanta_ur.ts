<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>Alerts</name>
    <message>
        <source>Next: %1 %2, in %3</source>
        <translation>اگلی نماز: %1 %2، %3 میں</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 گھنٹے %2 منٹ</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 گھنٹے</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 منٹ</translation>
    </message>
    <message>
        <source>No prayer time in the coming day</source>
        <translation>آنے والے دن میں نماز کا کوئی وقت نہیں</translation>
    </message>
    <message>
        <source>The prayer times cannot be computed with the current settings.
%1</source>
        <translation>موجودہ ترتیبات کے ساتھ اوقاتِ نماز کا حساب نہیں لگایا جا سکتا۔
%1</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>جمعہ</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 کا وقت %2 منٹ میں (%3)</numerusform>
            <numerusform>%1 کا وقت %2 منٹ میں (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 minute (%2)</source>
        <translation>%1 کا وقت 1 منٹ میں (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 congregation in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 کی جماعت %2 منٹ میں (%3)</numerusform>
            <numerusform>%1 کی جماعت %2 منٹ میں (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 congregation in 1 minute (%2)</source>
        <translation>%1 کی جماعت 1 منٹ میں (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Sunrise in %1 minutes: Fajr time ends</source>
        <translation>
            <numerusform>طلوعِ آفتاب %1 منٹ میں: فجر کا وقت ختم ہو رہا ہے</numerusform>
            <numerusform>طلوعِ آفتاب %1 منٹ میں: فجر کا وقت ختم ہو رہا ہے</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunrise in 1 minute: Fajr time ends</source>
        <translation>طلوعِ آفتاب 1 منٹ میں: فجر کا وقت ختم ہو رہا ہے</translation>
    </message>
    <message numerus="yes">
        <source>Suhur ends in %1 minutes (%2)</source>
        <translation>
            <numerusform>سحری کا وقت %1 منٹ میں ختم ہو گا (%2)</numerusform>
            <numerusform>سحری کا وقت %1 منٹ میں ختم ہو گا (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Suhur ends in 1 minute (%1)</source>
        <translation>سحری کا وقت 1 منٹ میں ختم ہو گا (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Iftar in %1 minutes (%2)</source>
        <translation>
            <numerusform>افطار %1 منٹ میں (%2)</numerusform>
            <numerusform>افطار %1 منٹ میں (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Iftar in 1 minute (%1)</source>
        <translation>افطار 1 منٹ میں (%1)</translation>
    </message>
    <message>
        <source>Suhur ends in %1</source>
        <translation>سحری کا اختتام %1 میں</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <translation>افطار %1 میں</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>ابھی: %1</translation>
    </message>
    <message>
        <source>Now: after sunrise</source>
        <translation>ابھی: طلوعِ آفتاب کے بعد</translation>
    </message>
    <message>
        <source>Now: no prayer time</source>
        <translation>ابھی: نماز کا وقت نہیں</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>اگلی نماز: %1 %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>The time zone &quot;%1&quot; is not known. Choose one from the list.</source>
        <translation>ٹائم زون “%1” معلوم نہیں۔ فہرست میں سے کوئی ایک منتخب کریں۔</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone. Choose one from the list.</source>
        <translation>“گرمائی وقت” کے لیے ٹائم زون درکار ہے۔ فہرست میں سے کوئی ایک منتخب کریں۔</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>محرم</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>صفر</translation>
    </message>
    <message>
        <source>Rabi al-Awwal</source>
        <translation>ربیع الاول</translation>
    </message>
    <message>
        <source>Rabi al-Thani</source>
        <translation>ربیع الثانی</translation>
    </message>
    <message>
        <source>Jumada al-Ula</source>
        <translation>جمادی الاول</translation>
    </message>
    <message>
        <source>Jumada al-Akhirah</source>
        <translation>جمادی الثانی</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>رجب</translation>
    </message>
    <message>
        <source>Shaban</source>
        <translation>شعبان</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>شوال</translation>
    </message>
    <message>
        <source>Dhu al-Qadah</source>
        <translation>ذوالقعدہ</translation>
    </message>
    <message>
        <source>Dhu al-Hijjah</source>
        <translation>ذوالحجہ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prayer times without the windows. &quot;orvanta report&quot; prints the single-day report and &quot;orvanta timetable N&quot; a timetable of N days, each exactly as the main window shows it for the same settings; &quot;orvanta month YYYY-MM&quot; the timetable of a month, also as a PDF to pin up; &quot;orvanta qibla&quot; the direction of the Kaaba from the place. Every option holds the text its control in the settings window would hold, and starts from that control&apos;s start value. Numbers are read in the number form of --locale. Without arguments, orvanta opens its windows.

Exit status: 0 done; 1 a message of the program on standard error (what was printed before it stays printed); 2 a wrong option or value, with nothing printed.</source>
        <translation>پروگرام کی ونڈوز کھولے بغیر اوقاتِ نماز۔ &quot;orvanta report&quot; ایک دن کی رپورٹ چھاپتا ہے اور &quot;orvanta timetable N&quot; N دنوں کا نظام الاوقات، دونوں بالکل ویسے ہی جیسے انہی ترتیبات کے ساتھ مرکزی ونڈو دکھاتی ہے؛ &quot;orvanta month YYYY-MM&quot; ایک مہینے کا نظام الاوقات، جو دیوار پر لگانے کے لیے PDF کی صورت میں بھی مل سکتا ہے؛ &quot;orvanta qibla&quot; اس مقام سے خانۂ کعبہ کی سمت۔ ہر آپشن وہی متن لیتا ہے جو ترتیبات کی ونڈو میں اس کا کنٹرول لیتا، اور اسی کنٹرول کی ابتدائی قدر سے شروع ہوتا ہے۔ اعداد --locale کی عددی شکل میں پڑھے جاتے ہیں۔ آرگیومنٹس کے بغیر orvanta اپنی ونڈوز کھولتا ہے۔

خروجی حالت (exit status): 0 کام مکمل؛ 1 پروگرام کا پیغام standard error پر (جو اس سے پہلے چھپ چکا وہ باقی رہتا ہے)؛ 2 غلط آپشن یا قدر، اور کچھ نہیں چھپا۔</translation>
    </message>
    <message>
        <source>command</source>
        <translation>command</translation>
    </message>
    <message>
        <source>report: the single-day report. timetable N: N days from --date. places TEXT: the places of world.db whose city holds TEXT (&quot;City, Country&quot; also narrows the country), one a line, as --place takes them, the first 50 unless --all is given. month YYYY-MM: the days of that month (and of the next ones with --months) as a timetable of those days writes them, or with --format pdf a page a month. qibla: the Qibla&apos;s bearing and distance from the place.</source>
        <translation>report: ایک دن کی رپورٹ۔ timetable N: --date سے N دن۔ places TEXT: world.db کے وہ مقامات جن کے شہر کے نام میں TEXT شامل ہو (&quot;City, Country&quot; ملک کو بھی محدود کرتا ہے)، ہر سطر میں ایک، اسی شکل میں جیسے --place انہیں لیتا ہے، پہلے 50، الا یہ کہ --all دیا جائے۔ month YYYY-MM: اس مہینے کے دن (اور --months کے ساتھ اگلے مہینوں کے بھی) اسی طرح جیسے ان دنوں کا نظام الاوقات انہیں لکھتا ہے، یا --format pdf کے ساتھ ہر مہینے کا ایک صفحہ۔ qibla: اس مقام سے قبلہ کی سمت (bearing) اور فاصلہ۔</translation>
    </message>
    <message>
        <source>report|timetable N|month YYYY-MM|places TEXT|qibla</source>
        <translation>report|timetable N|month YYYY-MM|places TEXT|qibla</translation>
    </message>
    <message>
        <source>The date of the report or the first day of the timetable. Default: today.</source>
        <translation>رپورٹ کی تاریخ یا نظام الاوقات کا پہلا دن۔ طے شدہ: آج۔</translation>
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
        <translation>عرض بلد ڈگریوں میں، شمال مثبت (عرض بلد)۔ طے شدہ: 29.0825۔</translation>
    </message>
    <message>
        <source>Longitude in degrees, east positive (Longitude). Default: 48.130278.</source>
        <translation>طول بلد ڈگریوں میں، مشرق مثبت (طول بلد)۔ طے شدہ: 48.130278۔</translation>
    </message>
    <message>
        <source>Elevation of the place in metres, -500 to 9000 (Elevation (m)); the &quot;Morocco&quot; method takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place the place&apos;s elevation.</source>
        <translation>مقام کی بلندی میٹر میں، -500 سے 9000 تک (بلندی (m))؛ “Morocco” طریقہ طلوعِ آفتاب، غروبِ آفتاب اور مغرب کو وہاں سے نظر آنے والے افق پر لیتا ہے۔ طے شدہ: 0، یا --place کے ساتھ اس مقام کی بلندی۔</translation>
    </message>
    <message>
        <source>Tick &quot;Correct Sunrise, Sunset and Maghrib for elevation&quot;: every method takes them at the horizon seen from --elevation.</source>
        <translation>“طلوعِ آفتاب، غروبِ آفتاب اور مغرب کو بلندی کے مطابق درست کریں” پر نشان لگائیں: ہر طریقہ انہیں --elevation سے نظر آنے والے افق پر لیتا ہے۔</translation>
    </message>
    <message>
        <source>Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone from the place&apos;s longitude.</source>
        <translation>ٹائم زون، UTC سے مشرق کی جانب گھنٹوں میں (ٹائم زون)۔ طے شدہ: 3.0، یا --place کے ساتھ اس مقام کے طول بلد سے نکالا گیا ٹائم زون۔</translation>
    </message>
    <message>
        <source>method</source>
        <translation>method</translation>
    </message>
    <message>
        <source>Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the six parameter options); an authority&apos;s: gulf (Gulf Region), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings window&apos;s list. Default: kuwait.</source>
        <translation>طریقۂ حساب: karachi، isna، mwl، makkah (ام القریٰ)، egypt، kuwait یا custom (چھ پیرامیٹر آپشنز)؛ کسی ادارے کا طریقہ: gulf (خلیجی خطہ)، dubai، qatar، moonsighting (رؤیتِ ہلال کمیٹی)، singapore (MUIS)، jakim (ملائیشیا)، kemenag (انڈونیشیا)، diyanet (ترکی)، tehran (انسٹی ٹیوٹ آف جیو فزکس)، jafari (شیعہ اثنا عشری، قم)، uoif (فرانس)، russia، tunisia، algeria، morocco یا jordan؛ makkah-ramadan (ام القریٰ، رمضان میں عشاء 120 منٹ، ہجری تاریخ اور --hijri-correction کے مطابق)؛ یا ترتیبات کی ونڈو کی فہرست کا کوئی آئٹم۔ طے شدہ: kuwait۔</translation>
    </message>
    <message>
        <source>time=minutes,...</source>
        <translation>time=minutes,...</translation>
    </message>
    <message>
        <source>Whole minutes added to times on top of the method&apos;s, from -59 to 59: fajr, sunrise, dhuhr, asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.</source>
        <translation>طریقے کے اوقات کے اوپر جمع کیے جانے والے پورے منٹ، -59 سے 59 تک: fajr، sunrise، dhuhr، asr، maghrib اور isha، مثلاً fajr=2,isha=-1۔ طے شدہ: کوئی نہیں۔</translation>
    </message>
    <message>
        <source>--adjust: &quot;%1&quot; is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.</source>
        <translation>--adjust: &quot;%1&quot; time=minutes کی فہرست نہیں ہے (fajr، sunrise، dhuhr، asr، maghrib، isha؛ ہر ایک ایک بار؛ -59 سے 59 تک پورے منٹ)، مثلاً fajr=2,isha=-1۔</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>rule</translation>
    </message>
    <message>
        <source>Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: shafii.</source>
        <translation>عصر کا فقہی طریقہ: shafii (شافعی (معیاری)) یا hanafi۔ طے شدہ: shafii۔</translation>
    </message>
    <message>
        <source>Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.</source>
        <translation>بلند عرض بلد کے لیے تصحیح کا طریقہ: none (کوئی تصحیح نہیں)، midnight (نصف شب)، seventh (رات کا ساتواں حصہ) یا angle (زاویہ/رات کا ساٹھواں حصہ)۔ طے شدہ: none۔</translation>
    </message>
    <message>
        <source>The city named in the title. Default: Al-Fahaheel.</source>
        <translation>عنوان میں درج شہر۔ طے شدہ: Al-Fahaheel۔</translation>
    </message>
    <message>
        <source>The country named in the title. Default: Kuwait.</source>
        <translation>عنوان میں درج ملک۔ طے شدہ: Kuwait۔</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.</source>
        <translation>ظہر کے لیے نصف النہار (زوال) کے بعد کے منٹ، ہر طریقے کے ساتھ۔ طے شدہ: 1.0۔</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle is empty (&apos;&apos;). Default: 1.0.</source>
        <translation>حسبِ ضرورت ترتیب: مغرب کے لیے غروبِ آفتاب کے بعد کے منٹ، جب --maghrib-angle خالی (&apos;&apos;) ہو۔ طے شدہ: 1.0۔</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (&apos;&apos;). Default: 1.0; makkah sets 90.0.</source>
        <translation>حسبِ ضرورت ترتیب: عشاء کے لیے مغرب کے بعد کے منٹ، جب --isha-angle خالی (&apos;&apos;) ہو۔ طے شدہ: 1.0؛ makkah اسے 90.0 کرتا ہے۔</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Fajr. Default: 12.0.</source>
        <translation>حسبِ ضرورت ترتیب: فجر کا زاویہ۔ طے شدہ: 12.0۔</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Maghrib; empty (&apos;&apos;) leaves Maghrib at --maghrib-minutes, as an empty edit does in the window. Default: 1.0.</source>
        <translation>حسبِ ضرورت ترتیب: مغرب کا زاویہ؛ خالی (&apos;&apos;) ہو تو مغرب --maghrib-minutes پر رہتا ہے، جیسے ونڈو میں خالی خانہ کرتا ہے۔ طے شدہ: 1.0۔</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Isha; empty (&apos;&apos;) leaves Isha at --isha-minutes, as an empty edit does in the window. Default: 17.5.</source>
        <translation>حسبِ ضرورت ترتیب: عشاء کا زاویہ؛ خالی (&apos;&apos;) ہو تو عشاء --isha-minutes پر رہتا ہے، جیسے ونڈو میں خالی خانہ کرتا ہے۔ طے شدہ: 17.5۔</translation>
    </message>
    <message>
        <source>Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.</source>
        <translation>“ٹائم زون راؤنڈ کریں” سے نشان ہٹائیں: --place سے نکالا گیا ٹائم زون گھنٹے کا کسر والا حصہ برقرار رکھتا ہے۔</translation>
    </message>
    <message>
        <source>Tick Summer Time: each date takes its clock offset, summer time included, from the time zone of --zone, else of --place, else of this computer; --tz is then not read.</source>
        <translation>“گرمائی وقت” پر نشان لگائیں: ہر تاریخ اپنی گھڑی کا فرق، گرمائی وقت سمیت، --zone کے ٹائم زون سے لیتی ہے، ورنہ --place کے، ورنہ اس کمپیوٹر کے؛ اس صورت میں --tz نہیں پڑھا جاتا۔</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>zone</translation>
    </message>
    <message>
        <source>The place&apos;s time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the zone of --place, else this computer&apos;s.</source>
        <translation>مقام کا ٹائم زون، IANA شناخت جیسے Europe/Oslo؛ اس سے --summer-time بھی لاگو ہوتا ہے۔ طے شدہ: --place کا زون، ورنہ اس کمپیوٹر کا۔</translation>
    </message>
    <message>
        <source>City, Country</source>
        <translation>City, Country</translation>
    </message>
    <message>
        <source>A place of world.db, split at its last comma into city and country (a city may hold commas, a country does not); the country also by its ISO code (GB) or common English name (United Kingdom). Sets the city, country, latitude and longitude as the settings window&apos;s city grid shows them, the place&apos;s elevation, the place&apos;s zone for --summer-time and, without --tz, the time zone from the longitude, as a double click on the grid does. --city, --country, --lat, --lon, --elevation and --zone given as well win.</source>
        <translation>world.db کا کوئی مقام، جو اپنے آخری کوما پر شہر اور ملک میں تقسیم ہوتا ہے (شہر کے نام میں کوما ہو سکتا ہے، ملک میں نہیں)؛ ملک اس کے ISO کوڈ (GB) یا عام انگریزی نام (United Kingdom) سے بھی۔ شہر، ملک، عرض بلد اور طول بلد اسی طرح مقرر کرتا ہے جیسے ترتیبات کی ونڈو کا شہروں کا گرڈ دکھاتا ہے، نیز مقام کی بلندی، --summer-time کے لیے مقام کا زون اور، --tz کے بغیر، طول بلد سے ٹائم زون، جیسے گرڈ پر ڈبل کلک کرتا ہے۔ ساتھ دیے گئے --city، --country، --lat، --lon، --elevation اور --zone کو ترجیح ملتی ہے۔</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. Default: the user&apos;s.</source>
        <translation>پڑھے جانے والے اعداد اور لکھی جانے والی تاریخوں اور اوقات کا لوکیل، جیسے en_GB، de_DE یا C۔ طے شدہ: صارف کا لوکیل۔</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>text: the memo&apos;s text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) where a day has no such time, then the city, country, latitude, longitude and time zone. The second field, Hijri, is the day&apos;s Hijri date as YYYY-MM-DD in Hijri numbers (with --hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, each prayer&apos;s congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, with --output): a page a month, the table a mosque pins up. Default: text.</source>
        <translation>text: میمو کا متن۔ csv یا json: ہر دن کی ایک قطار (آبجیکٹ) جس میں تاریخ (YYYY-MM-DD)، N.T.، C.T.، فجر، طلوعِ آفتاب، ظہر، عصر، غروبِ آفتاب، مغرب، عشاء اور نصف شب HH:MM کی شکل میں، جہاں کسی دن ایسا وقت نہ ہو وہاں خالی (null)، پھر شہر، ملک، عرض بلد، طول بلد اور ٹائم زون۔ دوسرا خانہ، ہجری، اس دن کی ہجری تاریخ ہے YYYY-MM-DD کی شکل میں ہجری اعداد کے ساتھ (--hijri-correction سمیت)۔ --imsak کے ساتھ، امساک تاریخ کے خانوں کے بعد، N.T. سے پہلے آتا ہے۔ --iqama کے ساتھ، ہر نماز کی جماعت اس کے وقت کے بعد آتی ہے (جماعتِ فجر ... جماعتِ عشاء)۔ pdf (صرف month کے ساتھ، --output کے ساتھ): ہر مہینے کا ایک صفحہ، وہ جدول جو مسجد میں آویزاں کیا جاتا ہے۔ طے شدہ: text۔</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>month: this many months from the one given, a page each in a PDF. Default: 1.</source>
        <translation>month: دیے گئے مہینے سے اتنے مہینے، PDF میں ہر مہینے کا ایک صفحہ۔ طے شدہ: 1۔</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>month --format pdf: the PDF file to write.</source>
        <translation>month --format pdf: لکھی جانے والی PDF فائل۔</translation>
    </message>
    <message>
        <source>Tick Show Hijri Date: the text&apos;s title names the Hijri date after the date, and a timetable has a Hijri column after the date.</source>
        <translation>“ہجری تاریخ دکھائیں” پر نشان لگائیں: متن کے عنوان میں تاریخ کے بعد ہجری تاریخ درج ہوتی ہے، اور نظام الاوقات میں تاریخ کے بعد ہجری کالم ہوتا ہے۔</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.</source>
        <translation>ہجری تاریخ کی درستی: ام القریٰ کی تاریخ میں جمع کیے جانے والے دن، -2 سے 2 تک۔ طے شدہ: 0۔</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an Imsak row above Fajr, a timetable an Imsak column after the date columns.</source>
        <translation>“امساک دکھائیں” پر نشان لگائیں، امساک فجر سے اتنے منٹ پہلے، 0 سے 30 تک: رپورٹ میں فجر کے اوپر امساک کی سطر، نظام الاوقات میں تاریخ کے کالموں کے بعد امساک کا کالم۔</translation>
    </message>
    <message>
        <source>prayer=minutes|HH:MM,...</source>
        <translation>prayer=minutes|HH:MM,...</translation>
    </message>
    <message>
        <source>Tick Show Congregation Times: a timetable has each prayer&apos;s congregation (iqama) after its time, Friday&apos;s Dhuhr at Jumu&apos;ah&apos;s. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the call is the call&apos;s own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</source>
        <translation>“اوقاتِ جماعت دکھائیں” پر نشان لگائیں: نظام الاوقات میں ہر نماز کی جماعت (اقامت) اس کے وقت کے بعد، جمعہ کے دن ظہر کی جگہ جمعہ کی جماعت۔ ہر نماز کے لیے (fajr، dhuhr، asr، maghrib، isha، jumuah) اذان کے بعد پورے منٹ، 0 سے 120 تک، یا مقررہ وقت HH:MM (اذان سے پہلے کا وقت ہو تو اذان ہی کا وقت لیا جاتا ہے)، مثلاً fajr=20,jumuah=13:30؛ خالی فہرست سب کو برقرار رکھتی ہے۔ ہر ایک کا طے شدہ: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30۔</translation>
    </message>
    <message>
        <source> (orvanta --help lists the options)</source>
        <translation> (orvanta --help آپشنز کی فہرست دکھاتا ہے)</translation>
    </message>
    <message>
        <source>give a command: report, timetable N, month YYYY-MM or qibla</source>
        <translation>کوئی کمانڈ دیں: report، timetable N، month YYYY-MM یا qibla</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: the commands are report, timetable N, month YYYY-MM, places TEXT and qibla</source>
        <translation>نامعلوم کمانڈ &apos;%1&apos;: کمانڈز یہ ہیں: report، timetable N، month YYYY-MM، places TEXT اور qibla</translation>
    </message>
    <message>
        <source>timetable needs a number of days, as in: orvanta timetable 30</source>
        <translation>timetable کو دنوں کی تعداد درکار ہے، مثلاً: orvanta timetable 30</translation>
    </message>
    <message>
        <source>the number of days &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>دنوں کی تعداد &apos;%1&apos; 1 سے %2 تک کا کوئی پورا عدد نہیں ہے</translation>
    </message>
    <message>
        <source>a timetable of %1 days from %2 would run past %3, the last date there is</source>
        <translation>%2 سے %1 دن کا نظام الاوقات %3 سے آگے نکل جائے گا، جو آخری دستیاب تاریخ ہے</translation>
    </message>
    <message>
        <source>month needs a month written YYYY-MM, as in: orvanta month 2027-02</source>
        <translation>month کو YYYY-MM کی شکل میں لکھا مہینہ درکار ہے، مثلاً: orvanta month 2027-02</translation>
    </message>
    <message>
        <source>the month &apos;%1&apos; is not a month written YYYY-MM from %2 to %3</source>
        <translation>مہینہ &apos;%1&apos; %2 سے %3 تک YYYY-MM کی شکل میں لکھا کوئی مہینہ نہیں ہے</translation>
    </message>
    <message>
        <source>--months &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>--months &apos;%1&apos; 1 سے %2 تک کا کوئی پورا عدد نہیں ہے</translation>
    </message>
    <message>
        <source>%1 months from %2 would run past %3, the last month there is</source>
        <translation>%2 سے %1 مہینے %3 سے آگے نکل جائیں گے، جو آخری دستیاب مہینہ ہے</translation>
    </message>
    <message>
        <source>%1 is for month only: drop it</source>
        <translation>%1 صرف month کے لیے ہے: اسے ہٹا دیں</translation>
    </message>
    <message>
        <source>month takes its month as YYYY-MM, not --date: drop --date</source>
        <translation>month اپنا مہینہ YYYY-MM کی شکل میں لیتا ہے، --date نہیں: --date ہٹا دیں</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE: a PDF is not written to the terminal</source>
        <translation>--format pdf کو --output FILE درکار ہے: PDF ٹرمینل پر نہیں لکھی جاتی</translation>
    </message>
    <message>
        <source>--output is for --format pdf only: the other forms go to standard output</source>
        <translation>--output صرف --format pdf کے لیے ہے: باقی شکلیں standard output پر جاتی ہیں</translation>
    </message>
    <message>
        <source>the PDF could not be drawn: no graphics were started for it</source>
        <translation>PDF نہیں بنائی جا سکی: اس کے لیے گرافکس شروع نہیں کیے گئے</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>غیر متوقع آرگیومنٹ &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos; is not a date written YYYY-MM-DD from %2 to %3</source>
        <translation>--date &apos;%1&apos; %2 سے %3 تک YYYY-MM-DD کی شکل میں لکھی کوئی تاریخ نہیں ہے</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is none of: %3</source>
        <translation>%1 &apos;%2&apos; ان میں سے کوئی نہیں: %3</translation>
    </message>
    <message>
        <source>--hijri-correction &apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>--hijri-correction &apos;%1&apos; %2 سے %3 تک کا کوئی پورا عدد نہیں ہے</translation>
    </message>
    <message>
        <source>--imsak &apos;%1&apos; is not a whole number of minutes from %2 to %3</source>
        <translation>--imsak &apos;%1&apos; %2 سے %3 تک منٹوں کا کوئی پورا عدد نہیں ہے</translation>
    </message>
    <message>
        <source>--iqama: &quot;%1&quot; is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. fajr=20,jumuah=13:30.</source>
        <translation>--iqama: &quot;%1&quot; نہ prayer=minutes ہے نہ prayer=HH:MM (fajr، dhuhr، asr، maghrib، isha یا jumuah، ہر ایک ایک بار؛ 0 سے 120 تک پورے منٹ، 00:00 سے 23:59 تک کوئی وقت)، مثلاً fajr=20,jumuah=13:30۔</translation>
    </message>
    <message>
        <source>qibla is written as text only: drop --format</source>
        <translation>qibla صرف text کی شکل میں لکھا جاتا ہے: --format ہٹا دیں</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not the name of a locale, such as en_GB or de_DE</source>
        <translation>--locale &apos;%1&apos; کسی لوکیل کا نام نہیں، جیسے en_GB یا de_DE</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; is not written &quot;City, Country&quot;</source>
        <translation>--place &apos;%1&apos; &quot;City, Country&quot; کی شکل میں نہیں لکھا گیا</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches no place in %2</source>
        <translation>--place &apos;%1&apos; %2 میں کسی مقام سے مطابقت نہیں رکھتا</translation>
    </message>
    <message>
        <source> (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)</source>
        <translation> (اس نام کی %1 قطار/قطاریں چھوڑ دی گئیں: ان کا عرض بلد یا طول بلد زمین پر کوئی عدد نہیں)</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches %2 places in %3; give --city, --lat and --lon of one of them:</source>
        <translation>--place &apos;%1&apos; %3 میں %2 مقامات سے مطابقت رکھتا ہے؛ ان میں سے کسی ایک کا --city، --lat اور --lon دیں:</translation>
    </message>
    <message>
        <source>; did you mean: %1</source>
        <translation>؛ کیا آپ کی مراد تھی: %1</translation>
    </message>
    <message>
        <source>places needs a part of a name, as in: orvanta places london</source>
        <translation>places کو نام کا کوئی حصہ درکار ہے، مثلاً: orvanta places london</translation>
    </message>
    <message>
        <source>places &apos;%1&apos; matches no place in %2</source>
        <translation>places &apos;%1&apos; %2 میں کسی مقام سے مطابقت نہیں رکھتا</translation>
    </message>
    <message>
        <source>... and %1 more: give more of the name, or &quot;City, Country&quot; to narrow it to a country, or --all to list them all</source>
        <translation>... اور %1 مزید: نام کا زیادہ حصہ دیں، یا کسی ملک تک محدود کرنے کے لیے &quot;City, Country&quot;، یا سب کی فہرست کے لیے --all</translation>
    </message>
    <message>
        <source>places: list every match, not only the first 50.</source>
        <translation>places: ہر مطابقت کی فہرست، نہ کہ صرف پہلے 50۔</translation>
    </message>
    <message>
        <source>places does not use %1: drop it</source>
        <translation>places %1 استعمال نہیں کرتا: اسے ہٹا دیں</translation>
    </message>
    <message>
        <source>--all is for places only: drop it</source>
        <translation>--all صرف places کے لیے ہے: اسے ہٹا دیں</translation>
    </message>
    <message>
        <source>places needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>places کو world.db درکار ہے، جو نہ کام کے فولڈر میں ہے، نہ پروگرام کے ساتھ، نہ اس کے ڈیٹا فولڈر (share/orvanta) میں۔</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number in the form of --locale, such as 15 or 17.5</source>
        <translation>%1 &apos;%2&apos; --locale کی شکل میں کوئی عدد نہیں، جیسے 15 یا 17.5</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not known; orvanta --list-zones lists the ids this computer knows</source>
        <translation>ٹائم زون &quot;%1&quot; معلوم نہیں؛ orvanta --list-zones وہ شناختیں دکھاتا ہے جو یہ کمپیوٹر جانتا ہے</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists the ids)</source>
        <translation>گرمائی وقت کو ٹائم زون درکار ہے: --zone دیں، جیسے Europe/Oslo (orvanta --list-zones شناختوں کی فہرست دکھاتا ہے)</translation>
    </message>
    <message>
        <source>Print the time-zone ids that --zone takes, one a line, and exit.</source>
        <translation>وہ ٹائم زون شناختیں چھاپیں جو --zone لیتا ہے، ہر سطر میں ایک، اور باہر نکل جائیں۔</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); add --summer-time to use them.</source>
        <translation>%1 کی گھڑیاں %3 کو %2 دکھاتی ہیں (%4)؛ انہیں استعمال کرنے کے لیے --summer-time شامل کریں۔</translation>
    </message>
    <message>
        <source>%1 is not used by %2</source>
        <translation>%1 کو %2 استعمال نہیں کرتا</translation>
    </message>
    <message>
        <source>%1 is not used by %2 while %3 holds an angle; give %3 &apos;&apos; to use the minutes</source>
        <translation>%1 کو %2 استعمال نہیں کرتا جب تک %3 میں زاویہ ہو؛ منٹ استعمال کرنے کے لیے %3 &apos;&apos; دیں</translation>
    </message>
    <message>
        <source>there is no display to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>ونڈوز کھولنے کے لیے کوئی ڈسپلے نہیں ہے؛ اوقات یہیں چھاپنے کے لیے کوئی کمانڈ دیں، مثلاً: orvanta report (orvanta --help آپشنز کی فہرست دکھاتا ہے)</translation>
    </message>
    <message>
        <source>cannot open the display %1 to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>ونڈوز کھولنے کے لیے ڈسپلے %1 نہیں کھولا جا سکا؛ اوقات یہیں چھاپنے کے لیے کوئی کمانڈ دیں، مثلاً: orvanta report (orvanta --help آپشنز کی فہرست دکھاتا ہے)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>آؤٹ پٹ نہیں لکھا جا سکا: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>لکھنے میں خرابی</translation>
    </message>
    <message>
        <source>--place needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>--place کو world.db درکار ہے، جو نہ کام کے فولڈر میں ہے، نہ پروگرام کے ساتھ، نہ اس کے ڈیٹا فولڈر (share/orvanta) میں۔</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, fr or ms. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. CSV and JSON keep English names.</source>
        <translation>مدد، پیغامات اور متنی رپورٹ کی زبان: en، ar، id، ur، tr، bn، fa، fr یا ms۔ طے شدہ: ماحول کی زبان (LANGUAGE، LC_ALL، LC_MESSAGES، LANG)، ورنہ انگریزی۔ CSV اور JSON انگریزی نام برقرار رکھتے ہیں۔</translation>
    </message>
    <message>
        <source>The language &apos;%1&apos; is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.</source>
        <translation>زبان &apos;%1&apos; معلوم نہیں: en، ar، id، ur، tr، bn، fa، fr یا ms استعمال کریں۔</translation>
    </message>
    <message>
        <source>The digits of the text report and the month&apos;s PDF: own (the language&apos;s, the default) or latin (0-9). CSV and JSON always write 0-9.</source>
        <translation>متنی رپورٹ اور مہینے کی PDF کے ہندسے: own (زبان کے اپنے، طے شدہ) یا latin (0-9)۔ CSV اور JSON ہمیشہ 0-9 لکھتے ہیں۔</translation>
    </message>
    <message>
        <source>The clock of the times of the text report and the month&apos;s PDF: 24 (the default) or 12, with the language&apos;s AM and PM. CSV and JSON always write the 24-hour clock.</source>
        <translation>متنی رپورٹ اور مہینے کی PDF کے اوقات کی گھڑی: 24 (طے شدہ) یا 12، زبان کے AM اور PM کے ساتھ۔ CSV اور JSON ہمیشہ 24 گھنٹے کی گھڑی لکھتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>Geolocation</name>
    <message>
        <source>JSON Error (0)
Unable to read data from JSON!
</source>
        <translation>JSON کی خرابی (0)
JSON سے ڈیٹا نہیں پڑھا جا سکا!
</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>مقام کا کارڈ دکھائیں</translation>
    </message>
    <message>
        <source>in the file %1, in the section [geolocation], the line %2=%3</source>
        <translation>فائل %1 میں، سیکشن [geolocation] میں، سطر %2=%3</translation>
    </message>
    <message>
        <source>in the registry key %1, under geolocation, the string value %2 set to %3</source>
        <translation>رجسٹری کلید %1 میں، geolocation کے تحت، string ویلیو %2 جس کی قدر %3 ہو</translation>
    </message>
    <message>
        <source>Location detection needs an access key for the IP-geolocation service, and none is set.
Put %1, then press &quot;Detect Location&quot; again.</source>
        <translation>مقام معلوم کرنے کے لیے IP جیولوکیشن سروس کی رسائی کلید (access key) درکار ہے، اور کوئی کلید مقرر نہیں۔
%1 درج کریں، پھر دوبارہ “مقام معلوم کریں” دبائیں۔</translation>
    </message>
    <message>
        <source>Location detection failed: the service refused the request (code %1).
%2</source>
        <translation>مقام معلوم نہیں ہو سکا: سروس نے درخواست مسترد کر دی (کوڈ %1)۔
%2</translation>
    </message>
    <message>
        <source>
The plan of this access key allows only plain HTTP. To use it, put %1 (the access key then travels unencrypted).</source>
        <translation>
اس رسائی کلید کا پلان صرف سادہ HTTP کی اجازت دیتا ہے۔ اسے استعمال کرنے کے لیے %1 درج کریں (اس صورت میں رسائی کلید بغیر خفیہ کاری کے بھیجی جاتی ہے)۔</translation>
    </message>
    <message>
        <source>Location detection failed: the service gave no position for this address.
The settings, the city grid and the location card are unchanged.</source>
        <translation>مقام معلوم نہیں ہو سکا: سروس نے اس پتے کے لیے کوئی محلِ وقوع نہیں بتایا۔
ترتیبات، شہروں کا گرڈ اور مقام کا کارڈ تبدیل نہیں ہوئے۔</translation>
    </message>
    <message>
        <source>Location detection failed: %1</source>
        <translation>مقام معلوم نہیں ہو سکا: %1</translation>
    </message>
    <message>
        <source>The country flag could not be loaded: %1</source>
        <translation>ملک کا جھنڈا لوڈ نہیں ہو سکا: %1</translation>
    </message>
    <message>
        <source>the service did not answer in time.</source>
        <translation>سروس نے وقت پر جواب نہیں دیا۔</translation>
    </message>
    <message>
        <source>the service could not be reached. Check the internet connection.</source>
        <translation>سروس تک رسائی نہیں ہو سکی۔ انٹرنیٹ کنکشن چیک کریں۔</translation>
    </message>
    <message>
        <source>no secure connection to the service could be made.</source>
        <translation>سروس سے محفوظ کنکشن قائم نہیں ہو سکا۔</translation>
    </message>
    <message>
        <source>the address, or one that the service redirected to, is not an http or https address.</source>
        <translation>پتہ، یا وہ پتہ جس کی طرف سروس نے بھیجا، http یا https پتہ نہیں ہے۔</translation>
    </message>
    <message>
        <source>the reply was far larger than expected.</source>
        <translation>جواب توقع سے کہیں زیادہ بڑا تھا۔</translation>
    </message>
    <message>
        <source>the request was cancelled.</source>
        <translation>درخواست منسوخ کر دی گئی۔</translation>
    </message>
    <message>
        <source>no complete reply came from the service.</source>
        <translation>سروس سے مکمل جواب نہیں آیا۔</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The reply is larger than %1 bytes</source>
        <translation>جواب %1 بائٹس سے بڑا ہے</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>منسوخ</translation>
    </message>
    <message>
        <source>The HTTP library could not be started</source>
        <translation>HTTP لائبریری شروع نہیں ہو سکی</translation>
    </message>
    <message>
        <source>The reply nests deeper than %1 levels</source>
        <translation>جواب کی تہیں %1 درجوں سے زیادہ گہری ہیں</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; درست بولین (boolean) قدر نہیں ہے</translation>
    </message>
    <message>
        <source>True</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>False</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(خالی)</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>جامعہ علوم اسلامیہ، کراچی</translation>
    </message>
    <message>
        <source>Islamic Society of North America (ISNA)</source>
        <translation>اسلامک سوسائٹی آف نارتھ امریکا (ISNA)</translation>
    </message>
    <message>
        <source>Muslim World League (MWL)</source>
        <translation>رابطہ عالمِ اسلامی (MWL)</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah</source>
        <translation>ام القریٰ، مکہ مکرمہ</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>مصری جنرل اتھارٹی آف سروے</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>کویت</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>حسبِ ضرورت ترتیب</translation>
    </message>
    <message>
        <source>Gulf Region</source>
        <translation>خلیجی خطہ</translation>
    </message>
    <message>
        <source>Dubai (United Arab Emirates)</source>
        <translation>دبئی (متحدہ عرب امارات)</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <translation>رؤیتِ ہلال کمیٹی</translation>
    </message>
    <message>
        <source>Singapore (MUIS)</source>
        <translation>سنگاپور (MUIS)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <translation>ملائیشیا (JAKIM)</translation>
    </message>
    <message>
        <source>Indonesia (Kemenag)</source>
        <translation>انڈونیشیا (Kemenag)</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <translation>ترکی (Diyanet)</translation>
    </message>
    <message>
        <source>Tehran (Institute of Geophysics)</source>
        <translation>تہران (انسٹی ٹیوٹ آف جیو فزکس)</translation>
    </message>
    <message>
        <source>Shia Ithna Ashari (Qum)</source>
        <translation>شیعہ اثنا عشری (قم)</translation>
    </message>
    <message>
        <source>France (UOIF, 12 degrees)</source>
        <translation>فرانس (UOIF، 12 درجے)</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>روس</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>تیونس</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>الجزائر</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>مراکش</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>اردن</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah (Ramadan: Isha 120 min)</source>
        <translation>ام القریٰ، مکہ مکرمہ (رمضان: عشاء 120 منٹ)</translation>
    </message>
    <message>
        <source>Shafii (standard)</source>
        <translation>شافعی (معیاری)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>حنفی</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>کوئی تصحیح نہیں</translation>
    </message>
    <message>
        <source>Middle Of Night</source>
        <translation>نصف شب</translation>
    </message>
    <message>
        <source>Seventh Of Night</source>
        <translation>رات کا ساتواں حصہ</translation>
    </message>
    <message>
        <source>Angle/60th Of Night</source>
        <translation>زاویہ/رات کا ساٹھواں حصہ</translation>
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
        <translation>ملک کا نام:</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>ملک کا نام</translation>
    </message>
    <message>
        <source>IP Type:</source>
        <translation>IP کی قسم:</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP کی قسم</translation>
    </message>
    <message>
        <source>Region Name:</source>
        <translation>علاقے کا نام:</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>علاقے کا نام</translation>
    </message>
    <message>
        <source>Continent Code:</source>
        <translation>براعظم کا کوڈ:</translation>
    </message>
    <message>
        <source>Continent Code</source>
        <translation>براعظم کا کوڈ</translation>
    </message>
    <message>
        <source>City Name:</source>
        <translation>شہر کا نام:</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>شہر کا نام</translation>
    </message>
    <message>
        <source>Continent Name:</source>
        <translation>براعظم کا نام:</translation>
    </message>
    <message>
        <source>Continent Name</source>
        <translation>براعظم کا نام</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>پوسٹل کوڈ:</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>پوسٹل کوڈ</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>ملک کا کوڈ:</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>ملک کا کوڈ</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>عرض بلد:</translation>
    </message>
    <message>
        <source>Region Code:</source>
        <translation>علاقے کا کوڈ:</translation>
    </message>
    <message>
        <source>Region Code</source>
        <translation>علاقے کا کوڈ</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>طول بلد:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول بلد</translation>
    </message>
    <message>
        <source>Geoname ID:</source>
        <translation>GeoNames ID:</translation>
    </message>
    <message>
        <source>Geoname ID</source>
        <translation>GeoNames ID</translation>
    </message>
    <message>
        <source>Capital:</source>
        <translation>دارالحکومت:</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>دارالحکومت</translation>
    </message>
    <message>
        <source>Language Code:</source>
        <translation>زبان کا کوڈ:</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>زبان کا کوڈ</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>زبان کا نام:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>زبان کا نام</translation>
    </message>
    <message>
        <source>Language Native:</source>
        <translation>زبان کا مقامی نام:</translation>
    </message>
    <message>
        <source>Language Native</source>
        <translation>زبان کا مقامی نام</translation>
    </message>
    <message>
        <source>Calling Code:</source>
        <translation>ڈائلنگ کوڈ:</translation>
    </message>
    <message>
        <source>Flag Emoji:</source>
        <translation>جھنڈے کا ایموجی:</translation>
    </message>
    <message>
        <source>Country Flag Emoji</source>
        <translation>ملک کے جھنڈے کا ایموجی</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>ٹائم زون:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>Flag Emoji Unicode:</source>
        <translation>جھنڈے کا یونیکوڈ:</translation>
    </message>
    <message>
        <source>Country Flag Emoji Unicode</source>
        <translation>ملک کے جھنڈے کے ایموجی کا یونیکوڈ</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL</source>
        <translation>ڈیٹا: geonames.org، CC BY 4.0، ترمیم شدہ؛ timezone-boundary-builder، ODbL</translation>
    </message>
    <message>
        <source>DB Error (0)
Unable to read data from DB!
</source>
        <translation>ڈیٹا بیس کی خرابی (0)
ڈیٹا بیس سے ڈیٹا نہیں پڑھا جا سکا!
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a query ran longer than %1 seconds and was stopped; the file does not look like world.db</source>
        <translation>ایک کوئری %1 سیکنڈ سے زیادہ چلی اور روک دی گئی؛ یہ فائل world.db معلوم نہیں ہوتی</translation>
    </message>
    <message>
        <source>a row holds a text longer than %1 bytes; the file does not look like world.db</source>
        <translation>ایک قطار میں %1 بائٹس سے لمبا متن ہے؛ یہ فائل world.db معلوم نہیں ہوتی</translation>
    </message>
    <message>
        <source>the rows found hold more than %1 MB of text; the file does not look like world.db</source>
        <translation>ملنے والی قطاروں میں %1 MB سے زیادہ متن ہے؛ یہ فائل world.db معلوم نہیں ہوتی</translation>
    </message>
</context>
<context>
    <name>Prayers</name>
    <message>
        <source>Fajr</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوعِ آفتاب</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>ظہر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>غروبِ آفتاب</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>عشاء</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Day</source>
        <translation>دن</translation>
    </message>
    <message>
        <source>Fridays are shaded and bold; a bar before the date marks a day of Ramadan.</source>
        <translation>جمعے کے دنوں کی قطاریں سایہ دار اور جلی حروف میں ہیں؛ تاریخ سے پہلے ایک لکیر رمضان کے دن کی نشاندہی کرتی ہے۔</translation>
    </message>
    <message>
        <source>Made by Orvanta on %1</source>
        <translation>Orvanta سے %1 کو تیار کیا گیا</translation>
    </message>
    <message>
        <source>Prayer times, %1, %2</source>
        <translation>اوقاتِ نماز، %1، %2</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>cannot write the PDF %1</source>
        <translation>PDF %1 نہیں لکھی جا سکی</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>کمانڈ لائن آپشنز کے بارے میں مدد دکھاتا ہے۔</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt کے مخصوص آپشنز سمیت مدد دکھاتا ہے۔</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>ورژن کی معلومات دکھاتا ہے۔</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>نامعلوم آپشن &apos;%1&apos;۔</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>نامعلوم آپشنز: %1۔</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; کے بعد قدر موجود نہیں۔</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; کے بعد غیر متوقع قدر۔</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>استعمال: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>آپشنز:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>آرگیومنٹس:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[آپشنز]</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>ترک کریں</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>لاگو کریں</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>ری سیٹ کریں</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>طے شدہ بحال کریں</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>ختم کریں</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>دوبارہ کوشش کریں</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نظر انداز کریں</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>DB Error (0)
Unable to read data from DB, make sure the query is meaningful!
</source>
        <translation>ڈیٹا بیس کی خرابی (0)
ڈیٹا بیس سے ڈیٹا نہیں پڑھا جا سکا، یقینی بنائیں کہ کوئری بامعنی ہو!
</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>نصف شب</translation>
    </message>
    <message>
        <source>High Lat. method: </source>
        <translation>بلند عرض بلد کا طریقہ: </translation>
    </message>
    <message>
        <source>Asr method: </source>
        <translation>عصر کا طریقہ: </translation>
    </message>
    <message>
        <source>Calculation method: </source>
        <translation>طریقۂ حساب: </translation>
    </message>
    <message>
        <source>Adjustments: %1 minutes</source>
        <translation>تصحیحات: %1 منٹ</translation>
    </message>
    <message>
        <source>Elevation: %1 m</source>
        <translation>بلندی: %1 m</translation>
    </message>
    <message>
        <source>Prayer times for date </source>
        <translation>اوقاتِ نماز برائے تاریخ </translation>
    </message>
    <message>
        <source>Prayer times for dates from </source>
        <translation>اوقاتِ نماز از تاریخ </translation>
    </message>
    <message>
        <source> to </source>
        <translation> تا </translation>
    </message>
    <message>
        <source> using timezone </source>
        <translation> بمطابق ٹائم زون </translation>
    </message>
    <message>
        <source> and Latitude </source>
        <translation> اور عرض بلد </translation>
    </message>
    <message>
        <source> and Longitude </source>
        <translation> اور طول بلد </translation>
    </message>
    <message>
        <source> for the city of </source>
        <translation> برائے شہر </translation>
    </message>
    <message>
        <source> in the country of </source>
        <translation> ملک </translation>
    </message>
    <message>
        <source>Hijri date: </source>
        <translation>ہجری تاریخ: </translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>ہجری</translation>
    </message>
    <message>
        <source>Imsak</source>
        <translation>امساک</translation>
    </message>
    <message>
        <source>Iqama</source>
        <translation>جماعت</translation>
    </message>
    <message>
        <source>Length of the night: </source>
        <translation>رات کی طوالت: </translation>
    </message>
    <message>
        <source>First third of the night ends at: </source>
        <translation>رات کا پہلا تہائی حصہ ختم ہوتا ہے: </translation>
    </message>
    <message>
        <source>Second third of the night ends at: </source>
        <translation>رات کا دوسرا تہائی حصہ ختم ہوتا ہے: </translation>
    </message>
    <message>
        <source>Length of third of the night: </source>
        <translation>رات کے ایک تہائی حصے کی طوالت: </translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)</source>
        <translation>N.T = بحری شفق (صبحِ صادق الفجر الصادق)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at </source>
        <translation>صبحِ صادق ہی نمازِ فجر کا اصل وقت ہے، نہ کہ فلکیاتی شفق، بوقت </translation>
    </message>
    <message>
        <source>C.T = Civil Twilight (Al-Isfar) الإسفار</source>
        <translation>C.T = شہری شفق (اسفار) الإسفار</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq starts at: </source>
        <translation>صبحِ صادق کا آغاز: </translation>
    </message>
    <message>
        <source>Al-Isfar starts at: </source>
        <translation>اسفار کا آغاز: </translation>
    </message>
    <message>
        <source> and ends at: </source>
        <translation> اور اختتام: </translation>
    </message>
    <message>
        <source> Sunrise.</source>
        <translation> طلوعِ آفتاب۔</translation>
    </message>
    <message>
        <source>Dhuha prayer time starts at: </source>
        <translation>نمازِ چاشت کے وقت کا آغاز: </translation>
    </message>
    <message>
        <source>Date 		</source>
        <translation>تاریخ 		</translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق</source>
        <translation>N.T = بحری شفق = صبحِ صادق الفجر الصادق</translation>
    </message>
    <message>
        <source>C.T = Civil Twilight = Al-Isfar الإسفار</source>
        <translation>C.T = شہری شفق = اسفار الإسفار</translation>
    </message>
    <message>
        <source>Latitude %1, Longitude %2</source>
        <translation>عرض بلد %1، طول بلد %2</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>ٹائم زون: %1</translation>
    </message>
    <message>
        <source>A timetable can cover at most %1 days and must end by %2.
Please enter a smaller number of days.</source>
        <translation>نظام الاوقات زیادہ سے زیادہ %1 دنوں کا ہو سکتا ہے اور اسے %2 تک ختم ہونا چاہیے۔
براہِ کرم دنوں کی کم تعداد درج کریں۔</translation>
    </message>
    <message>
        <source>A high-latitude method in the Settings (&quot;Middle Of Night&quot;, &quot;Seventh Of Night&quot; or &quot;Angle/60th Of Night&quot;) fills Fajr, Maghrib and Isha on days that have a sunrise and a sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.</source>
        <translation>ترتیبات میں بلند عرض بلد کا کوئی طریقہ (“نصف شب”، “رات کا ساتواں حصہ” یا “زاویہ/رات کا ساٹھواں حصہ”) ان دنوں میں فجر، مغرب اور عشاء کو پُر کرتا ہے جن میں سورج طلوع بھی ہو اور غروب بھی۔ کوئی طریقہ N.T. (سورج افق سے 12 درجے نیچے)، C.T. (6 درجے) یا نصف شب (غروبِ آفتاب اور N.T. سے) کو پُر نہیں کرتا: جن دنوں سورج اتنا نیچے نہیں جاتا ان میں یہ خالی رہتے ہیں۔</translation>
    </message>
    <message>
        <source>One day of this timetable, %1, has no time in one or more columns: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>اس نظام الاوقات کے ایک دن، %1، میں ایک یا زیادہ کالموں میں کوئی وقت نہیں: اس عرض بلد پر اس دن سورج افق سے کافی نیچے نہیں جاتا، یا طلوع یا غروب نہیں ہوتا۔

</translation>
    </message>
    <message>
        <source>This day has no time in one or more rows: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>اس دن ایک یا زیادہ سطروں میں کوئی وقت نہیں: اس عرض بلد پر اس دن سورج افق سے کافی نیچے نہیں جاتا، یا طلوع یا غروب نہیں ہوتا۔

</translation>
    </message>
    <message>
        <source>%1 days of this timetable have no time in one or more columns, the first on %2 and the last on %3: at this latitude the sun does not go far enough below the horizon on those days, or does not rise or set.

</source>
        <translation>اس نظام الاوقات کے %1 دنوں میں ایک یا زیادہ کالموں میں کوئی وقت نہیں، پہلا %2 کو اور آخری %3 کو: اس عرض بلد پر ان دنوں سورج افق سے کافی نیچے نہیں جاتا، یا طلوع یا غروب نہیں ہوتا۔

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Zone Error (0)
Only numbers are accepted!
</source>
        <translation>ٹائم زون کی خرابی (0)
صرف اعداد قبول کیے جاتے ہیں!
</translation>
    </message>
    <message>
        <source>The latitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>عرض بلد %1 حد سے باہر ہے: %2 سے %3 تک کوئی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>طول بلد %1 حد سے باہر ہے: %2 سے %3 تک کوئی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>The time zone %1 is out of range: enter a value from %2 to %3.</source>
        <translation>ٹائم زون %1 حد سے باہر ہے: %2 سے %3 تک کوئی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>The elevation %1 is out of range: enter a value from %2 to %3.</source>
        <translation>بلندی %1 حد سے باہر ہے: %2 سے %3 تک کوئی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>The text in %1 is not a number: enter a value from %2 to %3.</source>
        <translation>%1 میں درج متن عدد نہیں ہے: %2 سے %3 تک کوئی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>The value %1 in %2 is out of range: enter a value from %3 to %4.</source>
        <translation>%2 میں قدر %1 حد سے باہر ہے: %3 سے %4 تک کوئی قدر درج کریں۔</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض بلد</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول بلد</translation>
    </message>
    <message>
        <source>Time-Zone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>بلندی (m)</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes</source>
        <translation>ظہر-منٹ</translation>
    </message>
    <message>
        <source>Maghrib-Minutes</source>
        <translation>مغرب-منٹ</translation>
    </message>
    <message>
        <source>Isha-Minutes</source>
        <translation>عشاء-منٹ</translation>
    </message>
    <message>
        <source>Fajr-Angle</source>
        <translation>فجر-زاویہ</translation>
    </message>
    <message>
        <source>Maghrib-Angle</source>
        <translation>مغرب-زاویہ</translation>
    </message>
    <message>
        <source>Isha-Angle</source>
        <translation>عشاء-زاویہ</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); tick Summer Time to use them.</source>
        <translation>%1 کی گھڑیاں %3 کو %2 دکھاتی ہیں (%4)؛ انہیں استعمال کرنے کے لیے “گرمائی وقت” پر نشان لگائیں۔</translation>
    </message>
    <message>
        <source>Fajr 19.5 degrees, Isha 90 minutes after Maghrib</source>
        <translation>فجر 19.5 درجے، عشاء مغرب کے 90 منٹ بعد</translation>
    </message>
    <message>
        <source>Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes</source>
        <translation>فجر 18.2 درجے، عشاء 18.2 درجے؛ طلوعِ آفتاب -3، ظہر +3، عصر +3، مغرب +3 منٹ</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 90 minutes after Maghrib</source>
        <translation>فجر 18 درجے، عشاء مغرب کے 90 منٹ بعد</translation>
    </message>
    <message>
        <source>Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 degrees no further than a seventh of the night from sunrise and sunset</source>
        <translation>فجر اور عشاء عرض بلد اور موسم کے مطابق؛ ظہر +5، مغرب +3 منٹ؛ 55 درجے سے اوپر طلوع اور غروبِ آفتاب سے رات کے ساتویں حصے سے زیادہ دور نہیں</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute</source>
        <translation>فجر 20 درجے، عشاء 18 درجے؛ ظہر +1 منٹ</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down</source>
        <translation>فجر 18 درجے، عشاء 18 درجے؛ ظہر +1 منٹ؛ نمازوں کے اوقات اوپر کی طرف راؤنڈ، طلوعِ آفتاب نیچے کی طرف</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down</source>
        <translation>فجر 20 درجے، عشاء 18 درجے؛ فجر +2، طلوعِ آفتاب -2، ظہر +3، عصر +2، مغرب +2، عشاء +2 منٹ؛ نمازوں کے اوقات اوپر کی طرف راؤنڈ، طلوعِ آفتاب نیچے کی طرف</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes</source>
        <translation>فجر 18 درجے، عشاء 17 درجے؛ طلوعِ آفتاب -7، ظہر +5، عصر +4، مغرب +7 منٹ</translation>
    </message>
    <message>
        <source>Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>فجر 17.7 درجے، مغرب 4.5 درجے، عشاء 14 درجے؛ نصف شب غروبِ آفتاب سے فجر تک کے حساب سے</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>فجر 16 درجے، مغرب 4 درجے، عشاء 14 درجے؛ نصف شب غروبِ آفتاب سے فجر تک کے حساب سے</translation>
    </message>
    <message>
        <source>Fajr 12 degrees, Isha 12 degrees</source>
        <translation>فجر 12 درجے، عشاء 12 درجے</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Isha 15 degrees</source>
        <translation>فجر 16 درجے، عشاء 15 درجے</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees</source>
        <translation>فجر 18 درجے، عشاء 18 درجے</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees</source>
        <translation>فجر 18 درجے، عشاء 17 درجے</translation>
    </message>
    <message>
        <source>Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; Sunrise, Sunset and Maghrib at the place&apos;s elevation</source>
        <translation>فجر 19 درجے، عشاء 17 درجے؛ طلوعِ آفتاب -3، ظہر +5، مغرب +4 منٹ؛ طلوعِ آفتاب، غروبِ آفتاب اور مغرب مقام کی بلندی کے مطابق</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes</source>
        <translation>فجر 18 درجے، عشاء 18 درجے؛ مغرب +5 منٹ</translation>
    </message>
    <message>
        <source>Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of Ramadan by the Hijri date (with its correction); Dhuhr +1 minute</source>
        <translation>فجر 18.5 درجے، عشاء مغرب کے 90 منٹ بعد، اور ہجری تاریخ (اس کی درستی سمیت) کے مطابق رمضان کے دنوں میں 120 منٹ بعد؛ ظہر +1 منٹ</translation>
    </message>
    <message>
        <source>Qibla %1° from north, %2 km</source>
        <translation>قبلہ: شمال سے %1°، %2 km</translation>
    </message>
    <message>
        <source>Qibla: this place is the Kaaba itself</source>
        <translation>قبلہ: یہ مقام خود خانۂ کعبہ ہے</translation>
    </message>
    <message>
        <source>Qibla: any direction, %1 km (the Kaaba&apos;s antipode)</source>
        <translation>قبلہ: کوئی بھی سمت، %1 km (خانۂ کعبہ کا عین مخالف نقطہ)</translation>
    </message>
    <message>
        <source>Qibla: south along the meridian of %1, %2 km</source>
        <translation>قبلہ: %1 کے خطِ نصف النہار کے ساتھ جنوب کی طرف، %2 km</translation>
    </message>
    <message>
        <source>Qibla: north along the meridian of %1, %2 km</source>
        <translation>قبلہ: %1 کے خطِ نصف النہار کے ساتھ شمال کی طرف، %2 km</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>تصحیحات</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوعِ آفتاب</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>ظہر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>عشاء</translation>
    </message>
    <message>
        <source>Minutes added to each time on top of the calculation method&apos;s own, from -59 to 59 (&quot;my mosque calls Isha two minutes later&quot;). N.T., C.T., Sunset and the night keep their astronomical values.</source>
        <translation>ہر وقت میں طریقۂ حساب کے اپنے وقت کے اوپر جمع کیے جانے والے منٹ، -59 سے 59 تک (“میری مسجد میں عشاء کی اذان دو منٹ بعد ہوتی ہے”)۔ N.T.، C.T.، غروبِ آفتاب اور رات اپنی فلکیاتی قدریں برقرار رکھتے ہیں۔</translation>
    </message>
    <message>
        <source>Correct Sunrise, Sunset and Maghrib for elevation</source>
        <translation>طلوعِ آفتاب، غروبِ آفتاب اور مغرب کو بلندی کے مطابق درست کریں</translation>
    </message>
    <message>
        <source>Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the place&apos;s elevation, as the &quot;Morocco&quot; method always does. Fajr, Isha and a Maghrib given as an angle stay as they are.</source>
        <translation>طلوعِ آفتاب، غروبِ آفتاب اور غروب سے شمار کیا گیا مغرب، مقام کی بلندی سے نظر آنے والے افق پر لیں، جیسا کہ “Morocco” طریقہ ہمیشہ کرتا ہے۔ فجر، عشاء اور زاویے کی صورت میں دیا گیا مغرب جوں کے توں رہتے ہیں۔</translation>
    </message>
    <message>
        <source>Show Imsak</source>
        <translation>امساک دکھائیں</translation>
    </message>
    <message>
        <source>Minutes before Fajr</source>
        <translation>فجر سے پہلے منٹ</translation>
    </message>
    <message>
        <source>Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted above: a row of the day&apos;s report and a column of the timetable, before N.T.</source>
        <translation>امساک، یعنی سحری کا اختتام، اوپر درست کیے گئے فجر سے اتنے منٹ (0 سے 30) پہلے: دن کی رپورٹ میں ایک سطر اور نظام الاوقات میں ایک کالم، N.T. سے پہلے۔</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Prayer Settings</source>
        <translation>نماز کی ترتیبات</translation>
    </message>
    <message>
        <source>select prayer time calculation method</source>
        <translation>اوقاتِ نماز کا طریقۂ حساب منتخب کریں</translation>
    </message>
    <message>
        <source>select Juristic method for calculating Asr prayer time</source>
        <translation>نمازِ عصر کے وقت کے حساب کے لیے فقہی طریقہ منتخب کریں</translation>
    </message>
    <message>
        <source>select adjusting method for higher latitude</source>
        <translation>بلند عرض بلد کے لیے تصحیح کا طریقہ منتخب کریں</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>طریقۂ حساب</translation>
    </message>
    <message>
        <source>Asr method</source>
        <translation>عصر کا طریقہ</translation>
    </message>
    <message>
        <source>High latitude method</source>
        <translation>بلند عرض بلد کا طریقہ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>ملک</translation>
    </message>
    <message>
        <source>City</source>
        <translation>شہر</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض بلد</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول بلد</translation>
    </message>
    <message>
        <source>Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and Maghrib at the horizon seen from there, other methods when More Settings asks them to</source>
        <translation>سطحِ سمندر سے بلندی میٹر میں، -500 سے 9000 تک: Morocco طریقہ طلوعِ آفتاب، غروبِ آفتاب اور مغرب کو وہاں سے نظر آنے والے افق پر لیتا ہے، دوسرے طریقے تب جب “مزید ترتیبات” میں ایسا کہا جائے</translation>
    </message>
    <message>
        <source>Detect Location</source>
        <translation>مقام معلوم کریں</translation>
    </message>
    <message>
        <source>Detect location from IP, Requires internet connection.</source>
        <translation>IP سے مقام معلوم کریں، انٹرنیٹ کنکشن درکار ہے۔</translation>
    </message>
    <message>
        <source>Load Location</source>
        <translation>مقام لوڈ کریں</translation>
    </message>
    <message>
        <source>Load coordinates of selected city</source>
        <translation>منتخب شہر کے محددات لوڈ کریں</translation>
    </message>
    <message>
        <source>Round Time Zone</source>
        <translation>ٹائم زون راؤنڈ کریں</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>گرمائی وقت</translation>
    </message>
    <message>
        <source>Take each date&apos;s clock offset, summer time included, from the place&apos;s time zone</source>
        <translation>ہر تاریخ کی گھڑی کا فرق، گرمائی وقت سمیت، مقام کے ٹائم زون سے لیں</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>The place&apos;s time zone (for example Europe/Oslo), used by Summer Time</source>
        <translation>مقام کا ٹائم زون (مثلاً Europe/Oslo)، جسے “گرمائی وقت” استعمال کرتا ہے</translation>
    </message>
    <message>
        <source>Remember Settings</source>
        <translation>ترتیبات یاد رکھیں</translation>
    </message>
    <message>
        <source>Start with these settings next time</source>
        <translation>اگلی بار انہی ترتیبات سے شروع کریں</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <translation>ٹرے میں دکھائیں</translation>
    </message>
    <message>
        <source>Keep Orvanta in the system tray and announce each prayer</source>
        <translation>Orvanta کو سسٹم ٹرے میں رکھیں اور ہر نماز کا اعلان کریں</translation>
    </message>
    <message>
        <source>More Settings...</source>
        <translation>مزید ترتیبات...</translation>
    </message>
    <message>
        <source>Adjustments of the times, the Hijri date and sounds</source>
        <translation>اوقات کی تصحیحات، ہجری تاریخ اور آوازیں</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>مزید ترتیبات</translation>
    </message>
    <message>
        <source>Calculate Time Zone using manually entered Longitude.</source>
        <translation>دستی طور پر درج طول بلد سے ٹائم زون کا حساب لگائیں۔</translation>
    </message>
    <message>
        <source>Time zone from longitude</source>
        <translation>طول بلد سے ٹائم زون</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>مقام کا کارڈ دکھائیں</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>مقامات</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>کوڈ</translation>
    </message>
    <message>
        <source>No country selected!</source>
        <translation>کوئی ملک منتخب نہیں کیا گیا!</translation>
    </message>
    <message>
        <source>DB Login</source>
        <translation>ڈیٹا بیس لاگ اِن</translation>
    </message>
    <message>
        <source>The city database world.db is neither in the working folder, nor beside the program, nor in its data folder. Choose the database file to use until the program ends.</source>
        <translation>شہروں کا ڈیٹا بیس world.db نہ کام کے فولڈر میں ہے، نہ پروگرام کے ساتھ، نہ اس کے ڈیٹا فولڈر میں۔ وہ ڈیٹا بیس فائل منتخب کریں جو پروگرام بند ہونے تک استعمال ہو۔</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>ڈیٹا بیس فائل (&amp;D):</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>ڈیٹا بیس فائل</translation>
    </message>
    <message>
        <source>Asking the location service where this computer is...</source>
        <translation>مقام کی سروس سے پوچھا جا رہا ہے کہ یہ کمپیوٹر کہاں ہے...</translation>
    </message>
    <message>
        <source>Location detection in progress</source>
        <translation>مقام معلوم کیا جا رہا ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>براؤز کریں...</translation>
    </message>
    <message>
        <source>Browse for the database file</source>
        <translation>ڈیٹا بیس فائل تلاش کریں</translation>
    </message>
    <message>
        <source>Choose the city database</source>
        <translation>شہروں کا ڈیٹا بیس منتخب کریں</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>SQLite ڈیٹا بیس (*.db *.sqlite *.sqlite3);;تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Hijri Date</source>
        <translation>ہجری تاریخ</translation>
    </message>
    <message>
        <source>Show Hijri Date</source>
        <translation>ہجری تاریخ دکھائیں</translation>
    </message>
    <message>
        <source>Name the Hijri date (Umm al-Qura) in the report&apos;s title, a timetable&apos;s Hijri column and the tray</source>
        <translation>رپورٹ کے عنوان، نظام الاوقات کے ہجری کالم اور ٹرے میں ہجری تاریخ (ام القریٰ) درج کریں</translation>
    </message>
    <message>
        <source>Hijri Date Correction</source>
        <translation>ہجری تاریخ کی درستی</translation>
    </message>
    <message>
        <source>Days added to the Umm al-Qura date, where the month begins by sighting the moon</source>
        <translation>ام القریٰ کی تاریخ میں جمع کیے جانے والے دن، جہاں مہینے کا آغاز رؤیتِ ہلال سے ہوتا ہے</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>آج: %1</translation>
    </message>
    <message>
        <source>Congregation</source>
        <translation>جماعت</translation>
    </message>
    <message>
        <source>Show Congregation Times</source>
        <translation>اوقاتِ جماعت دکھائیں</translation>
    </message>
    <message>
        <source>A timetable, its saved and printed forms and the data files show each prayer&apos;s congregation (iqama) after its time</source>
        <translation>نظام الاوقات، اس کی محفوظ اور چھپی ہوئی شکلیں اور ڈیٹا فائلیں ہر نماز کے وقت کے بعد اس کی جماعت (اقامت) کا وقت دکھاتی ہیں</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>فجر</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>ظہر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>عشاء</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>جمعہ</translation>
    </message>
    <message>
        <source>minutes after the call</source>
        <translation>منٹ اذان کے بعد</translation>
    </message>
    <message>
        <source>at</source>
        <translation>بوقت</translation>
    </message>
    <message>
        <source>%1: minutes</source>
        <translation>%1: منٹ</translation>
    </message>
    <message>
        <source>%1: minutes after the call</source>
        <translation>%1: اذان کے بعد منٹ</translation>
    </message>
    <message>
        <source>%1: at a fixed time</source>
        <translation>%1: مقررہ وقت پر</translation>
    </message>
    <message>
        <source>%1: fixed time</source>
        <translation>%1: مقررہ وقت</translation>
    </message>
    <message>
        <source>A fixed time earlier than the call is shown as the call&apos;s own time: no congregation starts before its prayer&apos;s time. Jumu&apos;ah is Friday&apos;s Dhuhr.</source>
        <translation>اذان سے پہلے کا مقررہ وقت اذان ہی کے وقت کے طور پر دکھایا جاتا ہے: کوئی جماعت اپنی نماز کے وقت سے پہلے شروع نہیں ہوتی۔ جمعہ سے مراد جمعے کے دن ظہر کے وقت کی نماز ہے۔</translation>
    </message>
    <message>
        <source>Remind minutes before the congregation (0 = off):</source>
        <translation>جماعت سے اتنے منٹ پہلے یاد دہانی (0 = بند):</translation>
    </message>
    <message>
        <source>A notification from the tray this many minutes before each congregation, while Show Congregation Times is ticked</source>
        <translation>ہر جماعت سے اتنے منٹ پہلے ٹرے سے اطلاع، جب تک “اوقاتِ جماعت دکھائیں” پر نشان لگا ہو</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes:</source>
        <translation>ظہر-منٹ:</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for calculating Dhuhr prayer time</source>
        <translation>نمازِ ظہر کے وقت کے حساب کے لیے نصف النہار (زوال) کے بعد کے منٹ</translation>
    </message>
    <message>
        <source>Maghrib-Minutes:</source>
        <translation>مغرب-منٹ:</translation>
    </message>
    <message>
        <source>minutes after sunset for calculating Maghrib prayer time</source>
        <translation>نمازِ مغرب کے وقت کے حساب کے لیے غروبِ آفتاب کے بعد کے منٹ</translation>
    </message>
    <message>
        <source>Isha-Minutes:</source>
        <translation>عشاء-منٹ:</translation>
    </message>
    <message>
        <source>minutes after Maghrib for calculating Isha prayer time</source>
        <translation>نمازِ عشاء کے وقت کے حساب کے لیے مغرب کے بعد کے منٹ</translation>
    </message>
    <message>
        <source>Fajr-Angle:</source>
        <translation>فجر-زاویہ:</translation>
    </message>
    <message>
        <source>angle for calculating Fajr prayer time</source>
        <translation>نمازِ فجر کے وقت کے حساب کے لیے زاویہ</translation>
    </message>
    <message>
        <source>Maghrib-Angle:</source>
        <translation>مغرب-زاویہ:</translation>
    </message>
    <message>
        <source>angle for calculating Maghrib prayer time</source>
        <translation>نمازِ مغرب کے وقت کے حساب کے لیے زاویہ</translation>
    </message>
    <message>
        <source>Isha-Angle:</source>
        <translation>عشاء-زاویہ:</translation>
    </message>
    <message>
        <source>angle for calculating Isha prayer time</source>
        <translation>نمازِ عشاء کے وقت کے حساب کے لیے زاویہ</translation>
    </message>
    <message>
        <source>Time-Zone:</source>
        <translation>ٹائم زون:</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>ٹائم زون</translation>
    </message>
    <message>
        <source>Elevation (m):</source>
        <translation>بلندی (m):</translation>
    </message>
    <message>
        <source> min</source>
        <translation> منٹ</translation>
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
        <translation>Orvanta دکھائیں</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>مہینہ...</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Orvanta tray menu</source>
        <translation>Orvanta ٹرے مینو</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>روکیں</translation>
    </message>
    <message>
        <source>Orvanta cannot play the sound</source>
        <translation>Orvanta آواز نہیں چلا سکتا</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read (%2). The built-in chime plays instead; choose another file on the Sound page of More Settings.</source>
        <translation>آواز کی فائل “%1” پڑھی نہیں جا سکتی (%2)۔ اس کی جگہ اندرونی گھنٹی بجتی ہے؛ “مزید ترتیبات” کے “آواز” صفحے پر کوئی اور فائل منتخب کریں۔</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>یہ موجود نہیں</translation>
    </message>
    <message>
        <source>it is not readable</source>
        <translation>یہ پڑھی نہیں جا سکتی</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>یہ عام فائل نہیں</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played (%2). The built-in chime plays instead; choose a file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.</source>
        <translation>آواز کی فائل “%1” چلائی نہیں جا سکتی (%2)۔ اس کی جگہ اندرونی گھنٹی بجتی ہے؛ “مزید ترتیبات” کے “آواز” صفحے پر کسی اور فارمیٹ (Ogg، Opus، MP3 یا WAV) کی فائل منتخب کریں۔</translation>
    </message>
    <message>
        <source>the player did not start in 5 seconds</source>
        <translation>پلیئر 5 سیکنڈ میں شروع نہیں ہوا</translation>
    </message>
    <message>
        <source>it gave no sound in 5 seconds</source>
        <translation>اس سے 5 سیکنڈ میں کوئی آواز نہیں آئی</translation>
    </message>
    <message>
        <source>No audio output was found, so the prayer sound is not heard. Connect speakers or headphones, or start the sound server, then try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>کوئی آڈیو آؤٹ پٹ نہیں ملا، اس لیے نماز کی آواز سنائی نہیں دے گی۔ اسپیکر یا ہیڈفون لگائیں، یا ساؤنڈ سرور شروع کریں، پھر “مزید ترتیبات” کے “آواز” صفحے پر “سنیں” آزمائیں۔ اطلاعات جاری رہیں گی۔</translation>
    </message>
    <message>
        <source>The sound could not be played (%1). Check the computer&apos;s sound settings and try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>آواز نہیں چلائی جا سکی (%1)۔ کمپیوٹر کی آواز کی ترتیبات چیک کریں اور “مزید ترتیبات” کے “آواز” صفحے پر “سنیں” آزمائیں۔ اطلاعات جاری رہیں گی۔</translation>
    </message>
    <message>
        <source>the audio device cannot be opened</source>
        <translation>آڈیو ڈیوائس کھولی نہیں جا سکتی</translation>
    </message>
    <message>
        <source>the audio output failed</source>
        <translation>آڈیو آؤٹ پٹ ناکام ہو گیا</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>آواز</translation>
    </message>
    <message>
        <source>These settings act only while &quot;Show in Tray&quot; is ticked in the settings window.</source>
        <translation>یہ ترتیبات صرف اس وقت مؤثر ہیں جب ترتیبات کی ونڈو میں “ٹرے میں دکھائیں” پر نشان لگا ہو۔</translation>
    </message>
    <message>
        <source>Play a sound at prayer times</source>
        <translation>نماز کے اوقات پر آواز چلائیں</translation>
    </message>
    <message>
        <source>Sound at:</source>
        <translation>آواز برائے:</translation>
    </message>
    <message>
        <source>Fajr sound:</source>
        <translation>فجر کی آواز:</translation>
    </message>
    <message>
        <source>Other prayers:</source>
        <translation>دیگر نمازیں:</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>اندرونی گھنٹی</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>منتخب کریں...</translation>
    </message>
    <message>
        <source>Use Chime</source>
        <translation>گھنٹی استعمال کریں</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>سنیں</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>آواز منتخب کریں</translation>
    </message>
    <message>
        <source>Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)</source>
        <translation>آڈیو فائلیں (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;تمام فائلیں (*)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>والیوم:</translation>
    </message>
    <message>
        <source>Remind minutes before (0 = off):</source>
        <translation>اتنے منٹ پہلے یاد دہانی (0 = بند):</translation>
    </message>
    <message>
        <source>Short tone with reminders</source>
        <translation>یاد دہانیوں کے ساتھ مختصر ٹون</translation>
    </message>
    <message>
        <source>Remind minutes before sunrise (0 = off):</source>
        <translation>طلوعِ آفتاب سے اتنے منٹ پہلے یاد دہانی (0 = بند):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Suhur ends (0 = off):</source>
        <translation>رمضان میں، سحری ختم ہونے سے اتنے منٹ پہلے یاد دہانی (0 = بند):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Iftar (0 = off):</source>
        <translation>رمضان میں، افطار سے اتنے منٹ پہلے یاد دہانی (0 = بند):</translation>
    </message>
    <message>
        <source>Call Friday&apos;s Dhuhr Jumu&apos;ah</source>
        <translation>جمعے کے دن ظہر کو “جمعہ” کہیں</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>چلایا جا رہا ہے: %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 میں</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>سب سے اوپر رہیں</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>مقام</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <translation>ہجری تاریخ</translation>
    </message>
    <message>
        <source>Current prayer</source>
        <translation>موجودہ نماز</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>اگلی نماز</translation>
    </message>
    <message>
        <source>Time left to the next prayer</source>
        <translation>اگلی نماز میں باقی وقت</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>%1 %2, passed</source>
        <translation>%1 %2، گزر چکی</translation>
    </message>
    <message>
        <source>%1 %2, now</source>
        <translation>%1 %2، ابھی</translation>
    </message>
    <message>
        <source>%1 iqama %2</source>
        <translation>%1 جماعت %2</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Prayer Times</source>
        <translation>اوقاتِ نماز</translation>
    </message>
    <message>
        <source>Calculate this many days</source>
        <translation>اتنے دنوں کا حساب لگائیں</translation>
    </message>
    <message>
        <source>Calculate this many days.</source>
        <translation>اتنے دنوں کا حساب لگائیں۔</translation>
    </message>
    <message>
        <source>Calculate Prayer Times</source>
        <translation>اوقاتِ نماز کا حساب لگائیں</translation>
    </message>
    <message>
        <source>Calculate prayer times using given date and number of days.</source>
        <translation>دی گئی تاریخ اور دنوں کی تعداد کے مطابق اوقاتِ نماز کا حساب لگائیں۔</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Show settings.</source>
        <translation>ترتیبات دکھائیں۔</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>آج</translation>
    </message>
    <message>
        <source>Show the time left to the next prayer and today&apos;s times.</source>
        <translation>اگلی نماز میں باقی وقت اور آج کے اوقات دکھائیں۔</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Prayer times report</source>
        <translation>اوقاتِ نماز کی رپورٹ</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>بطور محفوظ کریں...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>پرنٹ کریں...</translation>
    </message>
    <message>
        <source>Save Prayer Times</source>
        <translation>اوقاتِ نماز محفوظ کریں</translation>
    </message>
    <message>
        <source>Text as shown, tab-separated (*.txt)</source>
        <translation>جیسا دکھایا گیا ویسا متن، ٹیب سے جدا (*.txt)</translation>
    </message>
    <message>
        <source>CSV files, one row a day (*.csv)</source>
        <translation>CSV فائلیں، ہر دن کی ایک قطار (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>%1 محفوظ نہیں ہو سکی:
%2</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation>اوقاتِ نماز</translation>
    </message>
    <message>
        <source>Could not print to %1:
%2</source>
        <translation>%1 پر پرنٹ نہیں ہو سکا:
%2</translation>
    </message>
    <message>
        <source>the printer did not accept the document</source>
        <translation>پرنٹر نے دستاویز قبول نہیں کی</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحہ %1 از %2</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>مہینہ...</translation>
    </message>
    <message>
        <source>Show the prayer times of a whole month.</source>
        <translation>پورے مہینے کے اوقاتِ نماز دکھائیں۔</translation>
    </message>
    <message>
        <source>Prayer Times: %1</source>
        <translation>اوقاتِ نماز: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>پچھلا</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>اگلا</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>PDF کے طور پر محفوظ کریں...</translation>
    </message>
    <message>
        <source>Prayer times of the month</source>
        <translation>مہینے کے اوقاتِ نماز</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>no time</source>
        <translation>کوئی وقت نہیں</translation>
    </message>
    <message>
        <source>The month cannot be computed with these settings:
%1</source>
        <translation>ان ترتیبات کے ساتھ مہینے کا حساب نہیں لگایا جا سکتا:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF فائلیں (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Month as PDF</source>
        <translation>مہینہ PDF کے طور پر محفوظ کریں</translation>
    </message>
    <message>
        <source>Location Card</source>
        <translation>مقام کا کارڈ</translation>
    </message>
    <message>
        <source>Is it in Europe?</source>
        <translation>کیا یہ یورپ میں ہے؟</translation>
    </message>
    <message>
        <source>Country Flag</source>
        <translation>ملک کا جھنڈا</translation>
    </message>
    <message>
        <source>About</source>
        <translation>تعارف</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>ورژن</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvanta developers</source>
        <translation>کاپی رائٹ (C) 2026 Orvanta کے ڈویلپرز</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>یہ پروگرام مفت (فری ویئر) ہے۔</translation>
    </message>
    <message>
        <source>You may use and share it freely</source>
        <translation>آپ اسے کسی بھی غیر تجارتی مقصد کے لیے</translation>
    </message>
    <message>
        <source>for any non-commercial purpose.</source>
        <translation>آزادانہ استعمال اور شیئر کر سکتے ہیں۔</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>جملہ حقوق محفوظ ہیں۔</translation>
    </message>
    <message>
        <source>----------------------------------------</source>
        <translation>----------------------------------------</translation>
    </message>
    <message>
        <source>The authors accept no responsibility</source>
        <translation>مصنفین اس کے استعمال سے ہونے والے</translation>
    </message>
    <message>
        <source>for any damage arising from its use</source>
        <translation>کسی بھی نقصان کی ذمہ داری قبول نہیں کرتے</translation>
    </message>
    <message>
        <source>and give no warranty of any kind,</source>
        <translation>اور کسی بھی قسم کی کوئی ضمانت نہیں دیتے،</translation>
    </message>
    <message>
        <source>express or implied.</source>
        <translation>نہ صریح نہ ضمنی۔</translation>
    </message>
    <message>
        <source>You use this program</source>
        <translation>آپ یہ پروگرام</translation>
    </message>
    <message>
        <source>entirely at your own risk.</source>
        <translation>مکمل طور پر اپنی ذمہ داری پر استعمال کرتے ہیں۔</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>پروگرام کا آئیکن</translation>
    </message>
    <message>
        <source>Orvanta logo</source>
        <translation>Orvanta کا لوگو</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>اعلانِ دستبرداری</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>ایک غیر متوقع خرابی پیش آئی۔</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
Check that the file can be written and is not damaged; the next start uses the values it can read there.</source>
        <translation>ترتیبات %1 میں محفوظ نہیں ہو سکیں۔
چیک کریں کہ فائل میں لکھا جا سکتا ہے اور وہ خراب نہیں؛ اگلی بار پروگرام وہ قدریں استعمال کرے گا جو وہاں سے پڑھی جا سکیں۔</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>آغاز</translation>
    </message>
    <message>
        <source>Start Orvanta at login, in the tray</source>
        <translation>لاگ اِن پر Orvanta کو ٹرے میں شروع کریں</translation>
    </message>
    <message>
        <source>Writes an entry in your autostart folder that starts Orvanta in the tray, without the About box or the main window; unticked, the entry is removed.</source>
        <translation>آپ کے autostart فولڈر میں ایک اندراج لکھتا ہے جو Orvanta کو ٹرے میں شروع کرتا ہے، “تعارف” باکس یا مرکزی ونڈو کے بغیر؛ نشان ہٹانے پر اندراج ہٹا دیا جاتا ہے۔</translation>
    </message>
    <message>
        <source>The login entry %1 could not be written: %2</source>
        <translation>لاگ اِن اندراج %1 لکھا نہیں جا سکا: %2</translation>
    </message>
    <message>
        <source>The login entry %1 could not be removed.</source>
        <translation>لاگ اِن اندراج %1 ہٹایا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>اس کا فولڈر نہیں بنایا جا سکا</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>زبان:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>سسٹم کی زبان</translation>
    </message>
    <message>
        <source>Applies at once to every window, the report, the tray and printed pages. Saved CSV and JSON files keep English names.</source>
        <translation>ہر ونڈو، رپورٹ، ٹرے اور چھپے ہوئے صفحات پر فوراً لاگو ہوتی ہے۔ محفوظ کی گئی CSV اور JSON فائلیں انگریزی نام برقرار رکھتی ہیں۔</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>ہندسے</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>ہندسے:</translation>
    </message>
    <message>
        <source>The language&apos;s own</source>
        <translation>زبان کے اپنے</translation>
    </message>
    <message>
        <source>Latin (0-9)</source>
        <translation>لاطینی (0-9)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>گھڑی</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>گھڑی:</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 گھنٹے</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12 گھنٹے</translation>
    </message>
</context>
</TS>
