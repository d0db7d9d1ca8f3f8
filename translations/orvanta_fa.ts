<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Alerts</name>
    <message>
        <source>Next: %1 %2, in %3</source>
        <translation>بعدی: %1 %2، %3 دیگر</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ساعت و %2 دقیقه</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ساعت</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 دقیقه</translation>
    </message>
    <message>
        <source>No prayer time in the coming day</source>
        <translation>در روز پیش رو وقت نمازی نیست</translation>
    </message>
    <message>
        <source>The prayer times cannot be computed with the current settings.
%1</source>
        <translation>اوقات شرعی با تنظیمات کنونی قابل محاسبه نیست.
%1</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>نماز جمعه</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes (%3)</source>
        <translation>
            <numerusform>%2 دقیقه تا وقت %1 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 minute (%2)</source>
        <translation>1 دقیقه تا وقت %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 congregation in %2 minutes (%3)</source>
        <translation>
            <numerusform>%2 دقیقه تا جماعت %1 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 congregation in 1 minute (%2)</source>
        <translation>1 دقیقه تا جماعت %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Sunrise in %1 minutes: Fajr time ends</source>
        <translation>
            <numerusform>%1 دقیقه تا طلوع آفتاب: وقت نماز صبح به پایان می‌رسد</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunrise in 1 minute: Fajr time ends</source>
        <translation>1 دقیقه تا طلوع آفتاب: وقت نماز صبح به پایان می‌رسد</translation>
    </message>
    <message numerus="yes">
        <source>Suhur ends in %1 minutes (%2)</source>
        <translation>
            <numerusform>%1 دقیقه تا پایان سحر (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Suhur ends in 1 minute (%1)</source>
        <translation>1 دقیقه تا پایان سحر (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Iftar in %1 minutes (%2)</source>
        <translation>
            <numerusform>%1 دقیقه تا افطار (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Iftar in 1 minute (%1)</source>
        <translation>1 دقیقه تا افطار (%1)</translation>
    </message>
    <message>
        <source>Suhur ends in %1</source>
        <translation>%1 تا پایان سحر</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <translation>%1 تا افطار</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>اکنون: %1</translation>
    </message>
    <message>
        <source>Now: after sunrise</source>
        <translation>اکنون: پس از طلوع آفتاب</translation>
    </message>
    <message>
        <source>Now: no prayer time</source>
        <translation>اکنون: وقت نمازی نیست</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>بعدی: %1 %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>The time zone &quot;%1&quot; is not known. Choose one from the list.</source>
        <translation>منطقه زمانی «%1» شناخته‌شده نیست. یکی را از فهرست انتخاب کنید.</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone. Choose one from the list.</source>
        <translation>«ساعت تابستانی» به یک منطقه زمانی نیاز دارد. یکی را از فهرست انتخاب کنید.</translation>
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
        <translation>ربیع‌الاول</translation>
    </message>
    <message>
        <source>Rabi al-Thani</source>
        <translation>ربیع‌الثانی</translation>
    </message>
    <message>
        <source>Jumada al-Ula</source>
        <translation>جمادی‌الاول</translation>
    </message>
    <message>
        <source>Jumada al-Akhirah</source>
        <translation>جمادی‌الثانی</translation>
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
        <translation>ذی‌القعده</translation>
    </message>
    <message>
        <source>Dhu al-Hijjah</source>
        <translation>ذی‌الحجه</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prayer times without the windows. &quot;orvanta report&quot; prints the single-day report and &quot;orvanta timetable N&quot; a timetable of N days, each exactly as the main window shows it for the same settings; &quot;orvanta month YYYY-MM&quot; the timetable of a month, also as a PDF to pin up; &quot;orvanta qibla&quot; the direction of the Kaaba from the place. Every option holds the text its control in the settings window would hold, and starts from that control&apos;s start value. Numbers are read in the number form of --locale. Without arguments, orvanta opens its windows.

Exit status: 0 done; 1 a message of the program on standard error (what was printed before it stays printed); 2 a wrong option or value, with nothing printed.</source>
        <translation>اوقات شرعی بدون پنجره‌ها. &quot;orvanta report&quot; گزارش یک روز را چاپ می‌کند و &quot;orvanta timetable N&quot; جدول اوقات N روز را، هر کدام دقیقاً همان‌گونه که پنجره اصلی با همین تنظیمات نشان می‌دهد؛ &quot;orvanta month YYYY-MM&quot; جدول اوقات یک ماه را، همچنین به صورت PDF برای نصب روی دیوار؛ &quot;orvanta qibla&quot; جهت کعبه را از محل. هر گزینه همان متنی را می‌گیرد که کنترل متناظرش در پنجره تنظیمات می‌گرفت، و از مقدار آغازین همان کنترل شروع می‌کند. اعداد با قالب عددی --locale خوانده می‌شوند. بدون آرگومان، orvanta پنجره‌هایش را باز می‌کند.

وضعیت خروج: 0 انجام شد؛ 1 پیامی از برنامه در خروجی خطای استاندارد (آنچه پیش از آن چاپ شده، چاپ‌شده باقی می‌ماند)؛ 2 گزینه یا مقدار نادرست، بی‌آنکه چیزی چاپ شود.</translation>
    </message>
    <message>
        <source>command</source>
        <translation>command</translation>
    </message>
    <message>
        <source>report: the single-day report. timetable N: N days from --date. places TEXT: the places of world.db whose city holds TEXT (&quot;City, Country&quot; also narrows the country), one a line, as --place takes them, the first 50 unless --all is given. month YYYY-MM: the days of that month (and of the next ones with --months) as a timetable of those days writes them, or with --format pdf a page a month. qibla: the Qibla&apos;s bearing and distance from the place.</source>
        <translation>report: گزارش یک روز. timetable N: جدول اوقات N روز از --date. places TEXT: مکان‌هایی از world.db که نام شهرشان TEXT را در بر دارد (&quot;City, Country&quot; کشور را هم محدود می‌کند)، هر کدام در یک سطر و به همان شکلی که --place می‌پذیرد؛ فقط 50 مورد اول، مگر آنکه --all داده شود. month YYYY-MM: روزهای آن ماه (و با --months ماه‌های بعدی) همان‌گونه که جدول اوقات آن روزها می‌نویسد، یا با --format pdf هر ماه در یک صفحه. qibla: زاویه و فاصله قبله از محل.</translation>
    </message>
    <message>
        <source>report|timetable N|month YYYY-MM|places TEXT|qibla</source>
        <translation>report|timetable N|month YYYY-MM|places TEXT|qibla</translation>
    </message>
    <message>
        <source>The date of the report or the first day of the timetable. Default: today.</source>
        <translation>تاریخ گزارش یا نخستین روز جدول اوقات. پیش‌فرض: امروز.</translation>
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
        <translation>عرض جغرافیایی به درجه، شمال مثبت («عرض جغرافیایی»). پیش‌فرض: 29.0825.</translation>
    </message>
    <message>
        <source>Longitude in degrees, east positive (Longitude). Default: 48.130278.</source>
        <translation>طول جغرافیایی به درجه، شرق مثبت («طول جغرافیایی»). پیش‌فرض: 48.130278.</translation>
    </message>
    <message>
        <source>Elevation of the place in metres, -500 to 9000 (Elevation (m)); the &quot;Morocco&quot; method takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place the place&apos;s elevation.</source>
        <translation>ارتفاع محل به متر، از -500 تا 9000 («ارتفاع (m)»)؛ روش «مراکش» طلوع آفتاب، غروب آفتاب و مغرب را در افقی می‌گیرد که از این ارتفاع دیده می‌شود. پیش‌فرض: 0، یا با --place ارتفاع همان محل.</translation>
    </message>
    <message>
        <source>Tick &quot;Correct Sunrise, Sunset and Maghrib for elevation&quot;: every method takes them at the horizon seen from --elevation.</source>
        <translation>گزینه «تصحیح طلوع آفتاب، غروب آفتاب و مغرب بر اساس ارتفاع» را علامت می‌زند: همه روش‌ها آن‌ها را در افقی می‌گیرند که از ارتفاع --elevation دیده می‌شود.</translation>
    </message>
    <message>
        <source>Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone from the place&apos;s longitude.</source>
        <translation>منطقه زمانی به ساعت، شرق UTC مثبت («منطقه زمانی»). پیش‌فرض: 3.0، یا با --place منطقه زمانی حاصل از طول جغرافیایی محل.</translation>
    </message>
    <message>
        <source>method</source>
        <translation>method</translation>
    </message>
    <message>
        <source>Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the six parameter options); an authority&apos;s: gulf (Gulf Region), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings window&apos;s list. Default: kuwait.</source>
        <translation>روش محاسبه: karachi، isna، mwl، makkah (ام‌القری)، egypt، kuwait یا custom (شش گزینه پارامتر)؛ روش یک مرجع: gulf (منطقه خلیج فارس)، dubai، qatar، moonsighting (کمیته رؤیت هلال)، singapore (MUIS)، jakim (مالزی)، kemenag (اندونزی)، diyanet (ترکیه)، tehran (مؤسسه ژئوفیزیک دانشگاه تهران)، jafari (شیعه اثناعشری، قم)، uoif (فرانسه)، russia، tunisia، algeria، morocco یا jordan؛ makkah-ramadan (ام‌القری با عشا 120 دقیقه در رمضان، بر پایه تاریخ قمری و --hijri-correction)؛ یا یکی از موارد فهرست پنجره تنظیمات. پیش‌فرض: kuwait.</translation>
    </message>
    <message>
        <source>time=minutes,...</source>
        <translation>time=minutes,...</translation>
    </message>
    <message>
        <source>Whole minutes added to times on top of the method&apos;s, from -59 to 59: fajr, sunrise, dhuhr, asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.</source>
        <translation>دقیقه‌های کامل که افزون بر تنظیم خود روش به اوقات افزوده می‌شود، از -59 تا 59: fajr، sunrise، dhuhr، asr، maghrib و isha، مثلاً fajr=2,isha=-1. پیش‌فرض: هیچ.</translation>
    </message>
    <message>
        <source>--adjust: &quot;%1&quot; is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.</source>
        <translation>--adjust: «%1» فهرستی از time=minutes نیست (fajr، sunrise، dhuhr، asr، maghrib، isha؛ هر کدام یک بار؛ دقیقه‌های کامل از -59 تا 59)، مثلاً fajr=2,isha=-1.</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>rule</translation>
    </message>
    <message>
        <source>Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: shafii.</source>
        <translation>روش فقهی عصر: shafii («شافعی (استاندارد)») یا hanafi. پیش‌فرض: shafii.</translation>
    </message>
    <message>
        <source>Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.</source>
        <translation>روش تعدیل برای عرض‌های بالا: none («بدون تعدیل»)، midnight («میانه شب»)، seventh («یک‌هفتم شب») یا angle («زاویه/یک‌شصتم شب»). پیش‌فرض: none.</translation>
    </message>
    <message>
        <source>The city named in the title. Default: Al-Fahaheel.</source>
        <translation>شهری که در عنوان نام برده می‌شود. پیش‌فرض: فحیحیل.</translation>
    </message>
    <message>
        <source>The country named in the title. Default: Kuwait.</source>
        <translation>کشوری که در عنوان نام برده می‌شود. پیش‌فرض: کویت.</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.</source>
        <translation>دقیقه‌های پس از زوال (نیمروز) برای ظهر، در همه روش‌ها. پیش‌فرض: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle is empty (&apos;&apos;). Default: 1.0.</source>
        <translation>«تنظیم دلخواه»: دقیقه‌های پس از غروب آفتاب برای مغرب، وقتی --maghrib-angle خالی (&apos;&apos;) باشد. پیش‌فرض: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (&apos;&apos;). Default: 1.0; makkah sets 90.0.</source>
        <translation>«تنظیم دلخواه»: دقیقه‌های پس از مغرب برای عشا، وقتی --isha-angle خالی (&apos;&apos;) باشد. پیش‌فرض: 1.0؛ makkah آن را 90.0 می‌گذارد.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Fajr. Default: 12.0.</source>
        <translation>«تنظیم دلخواه»: زاویه صبح. پیش‌فرض: 12.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Maghrib; empty (&apos;&apos;) leaves Maghrib at --maghrib-minutes, as an empty edit does in the window. Default: 1.0.</source>
        <translation>«تنظیم دلخواه»: زاویه مغرب؛ مقدار خالی (&apos;&apos;) مغرب را بر پایه --maghrib-minutes نگه می‌دارد، همان‌طور که کادر خالی در پنجره. پیش‌فرض: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Isha; empty (&apos;&apos;) leaves Isha at --isha-minutes, as an empty edit does in the window. Default: 17.5.</source>
        <translation>«تنظیم دلخواه»: زاویه عشا؛ مقدار خالی (&apos;&apos;) عشا را بر پایه --isha-minutes نگه می‌دارد، همان‌طور که کادر خالی در پنجره. پیش‌فرض: 17.5.</translation>
    </message>
    <message>
        <source>Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.</source>
        <translation>علامت «گرد کردن منطقه زمانی» را برمی‌دارد: منطقه زمانی که --place به دست می‌دهد، کسر ساعت خود را نگه می‌دارد.</translation>
    </message>
    <message>
        <source>Tick Summer Time: each date takes its clock offset, summer time included, from the time zone of --zone, else of --place, else of this computer; --tz is then not read.</source>
        <translation>«ساعت تابستانی» را علامت می‌زند: هر تاریخ اختلاف ساعت خود را، با احتساب ساعت تابستانی، از منطقه زمانی --zone می‌گیرد، وگرنه از منطقه --place، وگرنه از منطقه این رایانه؛ در این حالت --tz خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>zone</translation>
    </message>
    <message>
        <source>The place&apos;s time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the zone of --place, else this computer&apos;s.</source>
        <translation>منطقه زمانی محل، یک شناسه IANA مانند Europe/Oslo؛ --summer-time را نیز در پی دارد. پیش‌فرض: منطقه --place، وگرنه منطقه این رایانه.</translation>
    </message>
    <message>
        <source>City, Country</source>
        <translation>City, Country</translation>
    </message>
    <message>
        <source>A place of world.db, split at its last comma into city and country (a city may hold commas, a country does not); the country also by its ISO code (GB) or common English name (United Kingdom). Sets the city, country, latitude and longitude as the settings window&apos;s city grid shows them, the place&apos;s elevation, the place&apos;s zone for --summer-time and, without --tz, the time zone from the longitude, as a double click on the grid does. --city, --country, --lat, --lon, --elevation and --zone given as well win.</source>
        <translation>مکانی از world.db که در آخرین ویرگول (,) به شهر و کشور تقسیم می‌شود (نام شهر ممکن است ویرگول داشته باشد، نام کشور نه)؛ کشور را با کد ISO آن (GB) یا نام رایج انگلیسی‌اش (United Kingdom) نیز می‌توان داد. شهر، کشور، عرض و طول جغرافیایی را همان‌گونه که جدول شهرهای پنجره تنظیمات نشان می‌دهد، ارتفاع محل، منطقه زمانی محل برای --summer-time و، بدون --tz، منطقه زمانی حاصل از طول جغرافیایی را تنظیم می‌کند، همان کاری که دوبار کلیک روی جدول انجام می‌دهد. اگر --city، --country، --lat، --lon، --elevation و --zone هم داده شوند، همان‌ها به کار می‌روند.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>name</translation>
    </message>
    <message>
        <source>Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. Default: the user&apos;s.</source>
        <translation>تنظیمات منطقه‌ای (locale) برای اعداد خوانده‌شده و تاریخ‌ها و ساعت‌های نوشته‌شده، مانند en_GB، de_DE یا C. پیش‌فرض: تنظیمات کاربر.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>text: the memo&apos;s text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) where a day has no such time, then the city, country, latitude, longitude and time zone. The second field, Hijri, is the day&apos;s Hijri date as YYYY-MM-DD in Hijri numbers (with --hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, each prayer&apos;s congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, with --output): a page a month, the table a mosque pins up. Default: text.</source>
        <translation>text: متن کادر گزارش. csv یا json: برای هر روز یک سطر (شیء) با تاریخ (YYYY-MM-DD)، N.T.، C.T.، صبح، طلوع آفتاب، ظهر، عصر، غروب آفتاب، مغرب، عشا و نیمه‌شب به شکل HH:MM، و خالی (null) در روزی که چنین وقتی ندارد؛ سپس شهر، کشور، عرض جغرافیایی، طول جغرافیایی و منطقه زمانی. فیلد دوم، قمری، تاریخ هجری قمری آن روز است به شکل YYYY-MM-DD با اعداد قمری (با --hijri-correction). با --imsak، امساک پس از فیلدهای تاریخ و پیش از N.T. می‌آید. با --iqama، وقت جماعت هر نماز پس از وقت آن می‌آید (FajrIqama ... IshaIqama). pdf (فقط برای month، با --output): هر ماه یک صفحه، جدولی که مسجد بر دیوار نصب می‌کند. پیش‌فرض: text.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>month: this many months from the one given, a page each in a PDF. Default: 1.</source>
        <translation>month: این تعداد ماه از ماه داده‌شده، در PDF هر ماه یک صفحه. پیش‌فرض: 1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>month --format pdf: the PDF file to write.</source>
        <translation>month --format pdf: فایل PDF که نوشته می‌شود.</translation>
    </message>
    <message>
        <source>Tick Show Hijri Date: the text&apos;s title names the Hijri date after the date, and a timetable has a Hijri column after the date.</source>
        <translation>«نمایش تاریخ قمری» را علامت می‌زند: عنوان متن پس از تاریخ، تاریخ قمری را هم می‌آورد و جدول اوقات پس از تاریخ یک ستون قمری دارد.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>days</translation>
    </message>
    <message>
        <source>Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.</source>
        <translation>«تصحیح تاریخ قمری»: روزهایی که به تاریخ ام‌القری افزوده می‌شود، از -2 تا 2. پیش‌فرض: 0.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an Imsak row above Fajr, a timetable an Imsak column after the date columns.</source>
        <translation>«نمایش امساک» را علامت می‌زند، با امساک به این تعداد دقیقه پیش از اذان صبح، از 0 تا 30: گزارش یک سطر امساک بالای صبح دارد و جدول اوقات یک ستون امساک پس از ستون‌های تاریخ.</translation>
    </message>
    <message>
        <source>prayer=minutes|HH:MM,...</source>
        <translation>prayer=minutes|HH:MM,...</translation>
    </message>
    <message>
        <source>Tick Show Congregation Times: a timetable has each prayer&apos;s congregation (iqama) after its time, Friday&apos;s Dhuhr at Jumu&apos;ah&apos;s. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the call is the call&apos;s own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</source>
        <translation>«نمایش اوقات جماعت» را علامت می‌زند: جدول اوقات وقت جماعت (اقامه) هر نماز را پس از وقت آن می‌آورد، و برای ظهر جمعه وقت نماز جمعه را. برای هر نماز (fajr، dhuhr، asr، maghrib، isha، jumuah) دقیقه‌های کامل پس از اذان، از 0 تا 120، یا یک ساعت ثابت HH:MM (ساعتی زودتر از اذان، همان وقت اذان شمرده می‌شود)، مثلاً fajr=20,jumuah=13:30؛ فهرست خالی همه را دست‌نخورده نگه می‌دارد. پیش‌فرض هر کدام: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</translation>
    </message>
    <message>
        <source> (orvanta --help lists the options)</source>
        <translation> (orvanta --help گزینه‌ها را فهرست می‌کند)</translation>
    </message>
    <message>
        <source>give a command: report, timetable N, month YYYY-MM or qibla</source>
        <translation>یک فرمان بدهید: report، timetable N، month YYYY-MM یا qibla</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: the commands are report, timetable N, month YYYY-MM, places TEXT and qibla</source>
        <translation>فرمان ناشناخته &apos;%1&apos;: فرمان‌ها عبارت‌اند از report، timetable N، month YYYY-MM، places TEXT و qibla</translation>
    </message>
    <message>
        <source>timetable needs a number of days, as in: orvanta timetable 30</source>
        <translation>timetable به تعداد روزها نیاز دارد، مانند: orvanta timetable 30</translation>
    </message>
    <message>
        <source>the number of days &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>تعداد روز &apos;%1&apos; عدد صحیحی از 1 تا %2 نیست</translation>
    </message>
    <message>
        <source>a timetable of %1 days from %2 would run past %3, the last date there is</source>
        <translation>جدول اوقات %1 روزه از %2 از %3، آخرین تاریخ موجود، فراتر می‌رود</translation>
    </message>
    <message>
        <source>month needs a month written YYYY-MM, as in: orvanta month 2027-02</source>
        <translation>month به ماهی به شکل YYYY-MM نیاز دارد، مانند: orvanta month 2027-02</translation>
    </message>
    <message>
        <source>the month &apos;%1&apos; is not a month written YYYY-MM from %2 to %3</source>
        <translation>ماه &apos;%1&apos; ماهی به شکل YYYY-MM از %2 تا %3 نیست</translation>
    </message>
    <message>
        <source>--months &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>--months &apos;%1&apos; عدد صحیحی از 1 تا %2 نیست</translation>
    </message>
    <message>
        <source>%1 months from %2 would run past %3, the last month there is</source>
        <translation>%1 ماه از %2 از %3، آخرین ماه موجود، فراتر می‌رود</translation>
    </message>
    <message>
        <source>%1 is for month only: drop it</source>
        <translation>%1 فقط برای month است: آن را حذف کنید</translation>
    </message>
    <message>
        <source>month takes its month as YYYY-MM, not --date: drop --date</source>
        <translation>month ماه خود را به شکل YYYY-MM می‌گیرد، نه با --date: --date را حذف کنید</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE: a PDF is not written to the terminal</source>
        <translation>--format pdf به --output FILE نیاز دارد: PDF در ترمینال نوشته نمی‌شود</translation>
    </message>
    <message>
        <source>--output is for --format pdf only: the other forms go to standard output</source>
        <translation>--output فقط برای --format pdf است: قالب‌های دیگر به خروجی استاندارد می‌روند</translation>
    </message>
    <message>
        <source>the PDF could not be drawn: no graphics were started for it</source>
        <translation>PDF ترسیم نشد: هیچ محیط گرافیکی برای آن راه‌اندازی نشد</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>آرگومان غیرمنتظره &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos; is not a date written YYYY-MM-DD from %2 to %3</source>
        <translation>--date &apos;%1&apos; تاریخی به شکل YYYY-MM-DD از %2 تا %3 نیست</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is none of: %3</source>
        <translation>%1 &apos;%2&apos; هیچ‌یک از این‌ها نیست: %3</translation>
    </message>
    <message>
        <source>--hijri-correction &apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>--hijri-correction &apos;%1&apos; عدد صحیحی از %2 تا %3 نیست</translation>
    </message>
    <message>
        <source>--imsak &apos;%1&apos; is not a whole number of minutes from %2 to %3</source>
        <translation>--imsak &apos;%1&apos; عدد صحیحی از %2 تا %3 دقیقه نیست</translation>
    </message>
    <message>
        <source>--iqama: &quot;%1&quot; is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. fajr=20,jumuah=13:30.</source>
        <translation>--iqama: «%1» به شکل prayer=minutes یا prayer=HH:MM نیست (fajr، dhuhr، asr، maghrib، isha یا jumuah، هر کدام یک بار؛ دقیقه‌های کامل از 0 تا 120، ساعتی از 00:00 تا 23:59)، مثلاً fajr=20,jumuah=13:30.</translation>
    </message>
    <message>
        <source>qibla is written as text only: drop --format</source>
        <translation>qibla فقط به صورت متن نوشته می‌شود: --format را حذف کنید</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not the name of a locale, such as en_GB or de_DE</source>
        <translation>--locale &apos;%1&apos; نام یک locale نیست، مانند en_GB یا de_DE</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; is not written &quot;City, Country&quot;</source>
        <translation>--place &apos;%1&apos; به شکل &quot;City, Country&quot; نوشته نشده است</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches no place in %2</source>
        <translation>--place &apos;%1&apos; با هیچ مکانی در %2 مطابقت ندارد</translation>
    </message>
    <message>
        <source> (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)</source>
        <translation> (%1 سطر با این نام کنار گذاشته شد: عرض یا طول جغرافیایی آن‌ها عددی روی کره زمین نیست)</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches %2 places in %3; give --city, --lat and --lon of one of them:</source>
        <translation>--place &apos;%1&apos; با %2 مکان در %3 مطابقت دارد؛ --city، --lat و --lon یکی از آن‌ها را بدهید:</translation>
    </message>
    <message>
        <source>; did you mean: %1</source>
        <translation>; شاید منظورتان این بود: %1</translation>
    </message>
    <message>
        <source>places needs a part of a name, as in: orvanta places london</source>
        <translation>places به بخشی از یک نام نیاز دارد، مانند: orvanta places london</translation>
    </message>
    <message>
        <source>places &apos;%1&apos; matches no place in %2</source>
        <translation>places &apos;%1&apos; با هیچ مکانی در %2 مطابقت ندارد</translation>
    </message>
    <message>
        <source>... and %1 more: give more of the name, or &quot;City, Country&quot; to narrow it to a country, or --all to list them all</source>
        <translation>... و %1 مورد دیگر: بخش بیشتری از نام را بدهید، یا &quot;City, Country&quot; تا به یک کشور محدود شود، یا --all تا همه فهرست شوند</translation>
    </message>
    <message>
        <source>places: list every match, not only the first 50.</source>
        <translation>places: همه موارد منطبق را فهرست می‌کند، نه فقط 50 مورد اول.</translation>
    </message>
    <message>
        <source>places does not use %1: drop it</source>
        <translation>places از %1 استفاده نمی‌کند: آن را حذف کنید</translation>
    </message>
    <message>
        <source>--all is for places only: drop it</source>
        <translation>--all فقط برای places است: آن را حذف کنید</translation>
    </message>
    <message>
        <source>places needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>places به world.db نیاز دارد که نه در پوشه کاری است، نه کنار برنامه و نه در پوشه داده‌های آن (share/orvanta).</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number in the form of --locale, such as 15 or 17.5</source>
        <translation>%1 &apos;%2&apos; عددی با قالب --locale نیست، مانند 15 یا 17.5</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not known; orvanta --list-zones lists the ids this computer knows</source>
        <translation>منطقه زمانی «%1» شناخته‌شده نیست؛ orvanta --list-zones شناسه‌هایی را که این رایانه می‌شناسد فهرست می‌کند</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists the ids)</source>
        <translation>«ساعت تابستانی» به یک منطقه زمانی نیاز دارد: --zone را بدهید، مانند Europe/Oslo (orvanta --list-zones شناسه‌ها را فهرست می‌کند)</translation>
    </message>
    <message>
        <source>Print the time-zone ids that --zone takes, one a line, and exit.</source>
        <translation>شناسه‌های منطقه زمانی را که --zone می‌پذیرد، هر کدام در یک سطر، چاپ می‌کند و خارج می‌شود.</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); add --summer-time to use them.</source>
        <translation>در %3 ساعت‌های %1 %2 (%4) را نشان می‌دهند؛ برای استفاده از آن --summer-time را اضافه کنید.</translation>
    </message>
    <message>
        <source>%1 is not used by %2</source>
        <translation>%1 در %2 به کار نمی‌رود</translation>
    </message>
    <message>
        <source>%1 is not used by %2 while %3 holds an angle; give %3 &apos;&apos; to use the minutes</source>
        <translation>%1 در %2 به کار نمی‌رود، چون %3 یک زاویه دارد؛ برای استفاده از دقیقه‌ها به %3 مقدار &apos;&apos; بدهید</translation>
    </message>
    <message>
        <source>there is no display to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>هیچ نمایشگری برای باز کردن پنجره‌ها نیست؛ برای چاپ اوقات در همین‌جا یک فرمان بدهید، مانند: orvanta report (orvanta --help گزینه‌ها را فهرست می‌کند)</translation>
    </message>
    <message>
        <source>cannot open the display %1 to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>نمایشگر %1 برای باز کردن پنجره‌ها در دسترس نیست؛ برای چاپ اوقات در همین‌جا یک فرمان بدهید، مانند: orvanta report (orvanta --help گزینه‌ها را فهرست می‌کند)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>نوشتن خروجی ممکن نیست: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>خطای نوشتن</translation>
    </message>
    <message>
        <source>--place needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>--place به world.db نیاز دارد که نه در پوشه کاری است، نه کنار برنامه و نه در پوشه داده‌های آن (share/orvanta).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>code</translation>
    </message>
    <message>
        <source>The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, fr or ms. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. CSV and JSON keep English names.</source>
        <translation>زبان راهنما، پیام‌ها و گزارش متنی: en، ar، id، ur، tr، bn، fa، fr یا ms. پیش‌فرض: زبان محیط (LANGUAGE، LC_ALL، LC_MESSAGES، LANG)، وگرنه انگلیسی. CSV و JSON نام‌های انگلیسی را نگه می‌دارند.</translation>
    </message>
    <message>
        <source>The language &apos;%1&apos; is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.</source>
        <translation>زبان &apos;%1&apos; شناخته‌شده نیست: از en، ar، id، ur، tr، bn، fa، fr یا ms استفاده کنید.</translation>
    </message>
    <message>
        <source>The digits of the text report and the month&apos;s PDF: own (the language&apos;s, the default) or latin (0-9). CSV and JSON always write 0-9.</source>
        <translation>رقم‌های گزارش متنی و PDF ماه: own (رقم‌های خود زبان، پیش‌فرض) یا latin (0-9). CSV و JSON همیشه 0-9 می‌نویسند.</translation>
    </message>
    <message>
        <source>The clock of the times of the text report and the month&apos;s PDF: 24 (the default) or 12, with the language&apos;s AM and PM. CSV and JSON always write the 24-hour clock.</source>
        <translation>ساعت زمان‌های گزارش متنی و PDF ماه: 24 (پیش‌فرض) یا 12، با ق.ظ. و ب.ظ. زبان. CSV و JSON همیشه ساعت ۲۴ ساعته می‌نویسند.</translation>
    </message>
</context>
<context>
    <name>Geolocation</name>
    <message>
        <source>JSON Error (0)
Unable to read data from JSON!
</source>
        <translation>خطای JSON (0)
خواندن داده‌ها از JSON ممکن نشد!
</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>نمایش کارت موقعیت</translation>
    </message>
    <message>
        <source>in the file %1, in the section [geolocation], the line %2=%3</source>
        <translation>در فایل %1، در بخش [geolocation]، سطر %2=%3</translation>
    </message>
    <message>
        <source>in the registry key %1, under geolocation, the string value %2 set to %3</source>
        <translation>در کلید رجیستری %1، زیر geolocation، مقدار رشته‌ای %2 برابر با %3</translation>
    </message>
    <message>
        <source>Location detection needs an access key for the IP-geolocation service, and none is set.
Put %1, then press &quot;Detect Location&quot; again.</source>
        <translation>تشخیص موقعیت به کلید دسترسی سرویس موقعیت‌یابی IP نیاز دارد و هیچ کلیدی تنظیم نشده است.
کلید را %1 قرار دهید، سپس دوباره «تشخیص موقعیت» را بزنید.</translation>
    </message>
    <message>
        <source>Location detection failed: the service refused the request (code %1).
%2</source>
        <translation>تشخیص موقعیت ناموفق بود: سرویس درخواست را رد کرد (کد %1).
%2</translation>
    </message>
    <message>
        <source>
The plan of this access key allows only plain HTTP. To use it, put %1 (the access key then travels unencrypted).</source>
        <translation>
طرح این کلید دسترسی فقط HTTP ساده را مجاز می‌داند. برای استفاده از آن، این تنظیم را %1 قرار دهید (در این صورت کلید دسترسی بدون رمزنگاری فرستاده می‌شود).</translation>
    </message>
    <message>
        <source>Location detection failed: the service gave no position for this address.
The settings, the city grid and the location card are unchanged.</source>
        <translation>تشخیص موقعیت ناموفق بود: سرویس برای این نشانی هیچ موقعیتی نداد.
تنظیمات، جدول شهرها و کارت موقعیت تغییری نکرده‌اند.</translation>
    </message>
    <message>
        <source>Location detection failed: %1</source>
        <translation>تشخیص موقعیت ناموفق بود: %1</translation>
    </message>
    <message>
        <source>The country flag could not be loaded: %1</source>
        <translation>پرچم کشور بارگذاری نشد: %1</translation>
    </message>
    <message>
        <source>the service did not answer in time.</source>
        <translation>سرویس به‌موقع پاسخ نداد.</translation>
    </message>
    <message>
        <source>the service could not be reached. Check the internet connection.</source>
        <translation>دسترسی به سرویس ممکن نشد. اتصال اینترنت را بررسی کنید.</translation>
    </message>
    <message>
        <source>no secure connection to the service could be made.</source>
        <translation>هیچ اتصال امنی با سرویس برقرار نشد.</translation>
    </message>
    <message>
        <source>the address, or one that the service redirected to, is not an http or https address.</source>
        <translation>نشانی، یا نشانی‌ای که سرویس به آن هدایت کرد، نشانی http یا https نیست.</translation>
    </message>
    <message>
        <source>the reply was far larger than expected.</source>
        <translation>پاسخ بسیار بزرگ‌تر از حد انتظار بود.</translation>
    </message>
    <message>
        <source>the request was cancelled.</source>
        <translation>درخواست لغو شد.</translation>
    </message>
    <message>
        <source>no complete reply came from the service.</source>
        <translation>هیچ پاسخ کاملی از سرویس نرسید.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The reply is larger than %1 bytes</source>
        <translation>پاسخ بزرگ‌تر از %1 بایت است</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>لغو شد</translation>
    </message>
    <message>
        <source>The HTTP library could not be started</source>
        <translation>کتابخانه HTTP راه‌اندازی نشد</translation>
    </message>
    <message>
        <source>The reply nests deeper than %1 levels</source>
        <translation>تودرتویی پاسخ بیش از %1 سطح است</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>«%1» مقدار بولی معتبری نیست</translation>
    </message>
    <message>
        <source>True</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>False</source>
        <translation>خیر</translation>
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
        <translation>دانشگاه علوم اسلامی کراچی</translation>
    </message>
    <message>
        <source>Islamic Society of North America (ISNA)</source>
        <translation>جامعه اسلامی آمریکای شمالی (ISNA)</translation>
    </message>
    <message>
        <source>Muslim World League (MWL)</source>
        <translation>رابطه جهان اسلام (MWL)</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah</source>
        <translation>ام‌القری، مکه</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>سازمان عمومی نقشه‌برداری مصر</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>کویت</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>تنظیم دلخواه</translation>
    </message>
    <message>
        <source>Gulf Region</source>
        <translation>منطقه خلیج فارس</translation>
    </message>
    <message>
        <source>Dubai (United Arab Emirates)</source>
        <translation>دبی (امارات متحده عربی)</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <translation>کمیته رؤیت هلال</translation>
    </message>
    <message>
        <source>Singapore (MUIS)</source>
        <translation>سنگاپور (MUIS)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <translation>مالزی (JAKIM)</translation>
    </message>
    <message>
        <source>Indonesia (Kemenag)</source>
        <translation>اندونزی (Kemenag)</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <translation>ترکیه (Diyanet)</translation>
    </message>
    <message>
        <source>Tehran (Institute of Geophysics)</source>
        <translation>تهران (مؤسسه ژئوفیزیک)</translation>
    </message>
    <message>
        <source>Shia Ithna Ashari (Qum)</source>
        <translation>شیعه اثنی‌عشری (قم)</translation>
    </message>
    <message>
        <source>France (UOIF, 12 degrees)</source>
        <translation>فرانسه (UOIF، 12 درجه)</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>روسیه</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>تونس</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>الجزایر</translation>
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
        <translation>ام‌القری، مکه (رمضان: عشا 120 دقیقه)</translation>
    </message>
    <message>
        <source>Shafii (standard)</source>
        <translation>شافعی (استاندارد)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>حنفی</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>بدون تعدیل</translation>
    </message>
    <message>
        <source>Middle Of Night</source>
        <translation>میانه شب</translation>
    </message>
    <message>
        <source>Seventh Of Night</source>
        <translation>یک‌هفتم شب</translation>
    </message>
    <message>
        <source>Angle/60th Of Night</source>
        <translation>زاویه/یک‌شصتم شب</translation>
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
        <translation>نام کشور:</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>نام کشور</translation>
    </message>
    <message>
        <source>IP Type:</source>
        <translation>نوع IP:</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>نوع IP</translation>
    </message>
    <message>
        <source>Region Name:</source>
        <translation>نام منطقه:</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>نام منطقه</translation>
    </message>
    <message>
        <source>Continent Code:</source>
        <translation>کد قاره:</translation>
    </message>
    <message>
        <source>Continent Code</source>
        <translation>کد قاره</translation>
    </message>
    <message>
        <source>City Name:</source>
        <translation>نام شهر:</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>نام شهر</translation>
    </message>
    <message>
        <source>Continent Name:</source>
        <translation>نام قاره:</translation>
    </message>
    <message>
        <source>Continent Name</source>
        <translation>نام قاره</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>کد پستی:</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>کد پستی</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>کد کشور:</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>کد کشور</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>عرض جغرافیایی:</translation>
    </message>
    <message>
        <source>Region Code:</source>
        <translation>کد منطقه:</translation>
    </message>
    <message>
        <source>Region Code</source>
        <translation>کد منطقه</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>طول جغرافیایی:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>Geoname ID:</source>
        <translation>شناسه GeoNames:</translation>
    </message>
    <message>
        <source>Geoname ID</source>
        <translation>شناسه GeoNames</translation>
    </message>
    <message>
        <source>Capital:</source>
        <translation>پایتخت:</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>پایتخت</translation>
    </message>
    <message>
        <source>Language Code:</source>
        <translation>کد زبان:</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>کد زبان</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>نام زبان:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>نام زبان</translation>
    </message>
    <message>
        <source>Language Native:</source>
        <translation>نام بومی زبان:</translation>
    </message>
    <message>
        <source>Language Native</source>
        <translation>نام بومی زبان</translation>
    </message>
    <message>
        <source>Calling Code:</source>
        <translation>پیش‌شماره تلفن:</translation>
    </message>
    <message>
        <source>Flag Emoji:</source>
        <translation>ایموجی پرچم:</translation>
    </message>
    <message>
        <source>Country Flag Emoji</source>
        <translation>ایموجی پرچم کشور</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>منطقه زمانی:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>منطقه زمانی</translation>
    </message>
    <message>
        <source>Flag Emoji Unicode:</source>
        <translation>یونیکد ایموجی پرچم:</translation>
    </message>
    <message>
        <source>Country Flag Emoji Unicode</source>
        <translation>یونیکد ایموجی پرچم کشور</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL</source>
        <translation>داده‌ها: geonames.org، CC BY 4.0، با تغییرات؛ timezone-boundary-builder، ODbL</translation>
    </message>
    <message>
        <source>DB Error (0)
Unable to read data from DB!
</source>
        <translation>خطای پایگاه داده (0)
خواندن داده‌ها از پایگاه داده ممکن نشد!
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a query ran longer than %1 seconds and was stopped; the file does not look like world.db</source>
        <translation>یک پرس‌وجو بیش از %1 ثانیه طول کشید و متوقف شد؛ این فایل به world.db شباهت ندارد</translation>
    </message>
    <message>
        <source>a row holds a text longer than %1 bytes; the file does not look like world.db</source>
        <translation>یک سطر متنی طولانی‌تر از %1 بایت دارد؛ این فایل به world.db شباهت ندارد</translation>
    </message>
    <message>
        <source>the rows found hold more than %1 MB of text; the file does not look like world.db</source>
        <translation>سطرهای یافته‌شده روی هم بیش از %1 MB متن دارند؛ این فایل به world.db شباهت ندارد</translation>
    </message>
</context>
<context>
    <name>Prayers</name>
    <message>
        <source>Fajr</source>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوع آفتاب</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>ظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>عصر</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>غروب آفتاب</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>مغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>عشا</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Day</source>
        <translation>روز</translation>
    </message>
    <message>
        <source>Fridays are shaded and bold; a bar before the date marks a day of Ramadan.</source>
        <translation>جمعه‌ها سایه‌دار و پررنگ‌اند؛ نواری پیش از تاریخ، روزی از رمضان را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Made by Orvanta on %1</source>
        <translation>ساخته‌شده با Orvanta در %1</translation>
    </message>
    <message>
        <source>Prayer times, %1, %2</source>
        <translation>اوقات شرعی، %1، %2</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>cannot write the PDF %1</source>
        <translation>نوشتن فایل PDF %1 ممکن نیست</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>راهنمای گزینه‌های خط فرمان را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>راهنما را همراه با گزینه‌های ویژه Qt نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>اطلاعات نسخه را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>گزینه &apos;%1&apos; ناشناخته است.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>گزینه‌های ناشناخته: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>پس از &apos;%1&apos; مقداری نیامده است.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>مقدار نابجا پس از &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>کاربرد: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>گزینه‌ها:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>آرگومان‌ها:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[گزینه‌ها]</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>دور انداختن</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>اعمال</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>بازگرداندن پیش‌فرض‌ها</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>تلاش دوباره</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>نادیده گرفتن</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>DB Error (0)
Unable to read data from DB, make sure the query is meaningful!
</source>
        <translation>خطای پایگاه داده (0)
خواندن داده‌ها از پایگاه داده ممکن نشد؛ مطمئن شوید پرس‌وجو معنادار است!
</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>نیمه‌شب</translation>
    </message>
    <message>
        <source>High Lat. method: </source>
        <translation>روش عرض‌های بالا: </translation>
    </message>
    <message>
        <source>Asr method: </source>
        <translation>روش عصر: </translation>
    </message>
    <message>
        <source>Calculation method: </source>
        <translation>روش محاسبه: </translation>
    </message>
    <message>
        <source>Adjustments: %1 minutes</source>
        <translation>اصلاح اوقات: %1 دقیقه</translation>
    </message>
    <message>
        <source>Elevation: %1 m</source>
        <translation>ارتفاع: %1 m</translation>
    </message>
    <message>
        <source>Prayer times for date </source>
        <translation>اوقات شرعی برای تاریخ </translation>
    </message>
    <message>
        <source>Prayer times for dates from </source>
        <translation>اوقات شرعی از تاریخ </translation>
    </message>
    <message>
        <source> to </source>
        <translation> تا </translation>
    </message>
    <message>
        <source> using timezone </source>
        <translation> با منطقه زمانی </translation>
    </message>
    <message>
        <source> and Latitude </source>
        <translation> و عرض جغرافیایی </translation>
    </message>
    <message>
        <source> and Longitude </source>
        <translation> و طول جغرافیایی </translation>
    </message>
    <message>
        <source> for the city of </source>
        <translation> برای شهر </translation>
    </message>
    <message>
        <source> in the country of </source>
        <translation> در کشور </translation>
    </message>
    <message>
        <source>Hijri date: </source>
        <translation>تاریخ قمری: </translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>قمری</translation>
    </message>
    <message>
        <source>Imsak</source>
        <translation>امساک</translation>
    </message>
    <message>
        <source>Iqama</source>
        <translation>اقامه</translation>
    </message>
    <message>
        <source>Length of the night: </source>
        <translation>طول شب: </translation>
    </message>
    <message>
        <source>First third of the night ends at: </source>
        <translation>پایان یک‌سوم اول شب: </translation>
    </message>
    <message>
        <source>Second third of the night ends at: </source>
        <translation>پایان یک‌سوم دوم شب: </translation>
    </message>
    <message>
        <source>Length of third of the night: </source>
        <translation>طول یک‌سوم شب: </translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)</source>
        <translation>N.T = گرگ‌ومیش دریایی (فجر صادق الفجر الصادق)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at </source>
        <translation>فجر صادق همان وقت واقعی نماز صبح است، نه گرگ‌ومیش نجومی در ساعت </translation>
    </message>
    <message>
        <source>C.T = Civil Twilight (Al-Isfar) الإسفار</source>
        <translation>C.T = گرگ‌ومیش شهری (اسفار) الإسفار</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq starts at: </source>
        <translation>آغاز فجر صادق در ساعت: </translation>
    </message>
    <message>
        <source>Al-Isfar starts at: </source>
        <translation>آغاز اسفار در ساعت: </translation>
    </message>
    <message>
        <source> and ends at: </source>
        <translation> و پایان در ساعت: </translation>
    </message>
    <message>
        <source> Sunrise.</source>
        <translation> طلوع آفتاب.</translation>
    </message>
    <message>
        <source>Dhuha prayer time starts at: </source>
        <translation>آغاز وقت نماز ضحی در ساعت: </translation>
    </message>
    <message>
        <source>Date 		</source>
        <translation>تاریخ 		</translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق</source>
        <translation>N.T = گرگ‌ومیش دریایی = فجر صادق الفجر الصادق</translation>
    </message>
    <message>
        <source>C.T = Civil Twilight = Al-Isfar الإسفار</source>
        <translation>C.T = گرگ‌ومیش شهری = اسفار الإسفار</translation>
    </message>
    <message>
        <source>Latitude %1, Longitude %2</source>
        <translation>عرض جغرافیایی %1، طول جغرافیایی %2</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>منطقه زمانی: %1</translation>
    </message>
    <message>
        <source>A timetable can cover at most %1 days and must end by %2.
Please enter a smaller number of days.</source>
        <translation>جدول اوقات حداکثر می‌تواند %1 روز را در بر گیرد و باید تا %2 تمام شود.
لطفاً تعداد روز کمتری وارد کنید.</translation>
    </message>
    <message>
        <source>A high-latitude method in the Settings (&quot;Middle Of Night&quot;, &quot;Seventh Of Night&quot; or &quot;Angle/60th Of Night&quot;) fills Fajr, Maghrib and Isha on days that have a sunrise and a sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.</source>
        <translation>یک روش عرض‌های بالا در تنظیمات («میانه شب»، «یک‌هفتم شب» یا «زاویه/یک‌شصتم شب») صبح، مغرب و عشا را در روزهایی که طلوع و غروب آفتاب دارند پر می‌کند. هیچ روشی N.T. (خورشید 12 درجه زیر افق)، C.T. (6 درجه) یا نیمه‌شب (از غروب آفتاب و N.T.) را پر نمی‌کند: این‌ها در روزهایی که خورشید تا آن اندازه پایین نمی‌رود خالی می‌مانند.</translation>
    </message>
    <message>
        <source>One day of this timetable, %1, has no time in one or more columns: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>یک روز از این جدول اوقات، %1، در یک یا چند ستون وقتی ندارد: در این عرض جغرافیایی خورشید در آن روز به اندازه کافی زیر افق نمی‌رود، یا طلوع یا غروب نمی‌کند.

</translation>
    </message>
    <message>
        <source>This day has no time in one or more rows: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>این روز در یک یا چند سطر وقتی ندارد: در این عرض جغرافیایی خورشید در این روز به اندازه کافی زیر افق نمی‌رود، یا طلوع یا غروب نمی‌کند.

</translation>
    </message>
    <message>
        <source>%1 days of this timetable have no time in one or more columns, the first on %2 and the last on %3: at this latitude the sun does not go far enough below the horizon on those days, or does not rise or set.

</source>
        <translation>%1 روز از این جدول اوقات در یک یا چند ستون وقتی ندارند، نخستین در %2 و آخرین در %3: در این عرض جغرافیایی خورشید در آن روزها به اندازه کافی زیر افق نمی‌رود، یا طلوع یا غروب نمی‌کند.

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Zone Error (0)
Only numbers are accepted!
</source>
        <translation>خطای منطقه زمانی (0)
فقط عدد پذیرفته می‌شود!
</translation>
    </message>
    <message>
        <source>The latitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>عرض جغرافیایی %1 خارج از محدوده است: مقداری از %2 تا %3 وارد کنید.</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>طول جغرافیایی %1 خارج از محدوده است: مقداری از %2 تا %3 وارد کنید.</translation>
    </message>
    <message>
        <source>The time zone %1 is out of range: enter a value from %2 to %3.</source>
        <translation>منطقه زمانی %1 خارج از محدوده است: مقداری از %2 تا %3 وارد کنید.</translation>
    </message>
    <message>
        <source>The elevation %1 is out of range: enter a value from %2 to %3.</source>
        <translation>ارتفاع %1 خارج از محدوده است: مقداری از %2 تا %3 وارد کنید.</translation>
    </message>
    <message>
        <source>The text in %1 is not a number: enter a value from %2 to %3.</source>
        <translation>متن کادر «%1» عدد نیست: مقداری از %2 تا %3 وارد کنید.</translation>
    </message>
    <message>
        <source>The value %1 in %2 is out of range: enter a value from %3 to %4.</source>
        <translation>مقدار %1 در «%2» خارج از محدوده است: مقداری از %3 تا %4 وارد کنید.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>Time-Zone</source>
        <translation>منطقه زمانی</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>ارتفاع (m)</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes</source>
        <translation>دقیقه ظهر</translation>
    </message>
    <message>
        <source>Maghrib-Minutes</source>
        <translation>دقیقه مغرب</translation>
    </message>
    <message>
        <source>Isha-Minutes</source>
        <translation>دقیقه عشا</translation>
    </message>
    <message>
        <source>Fajr-Angle</source>
        <translation>زاویه صبح</translation>
    </message>
    <message>
        <source>Maghrib-Angle</source>
        <translation>زاویه مغرب</translation>
    </message>
    <message>
        <source>Isha-Angle</source>
        <translation>زاویه عشا</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); tick Summer Time to use them.</source>
        <translation>در %3 ساعت‌های %1 %2 (%4) را نشان می‌دهند؛ برای استفاده از آن «ساعت تابستانی» را علامت بزنید.</translation>
    </message>
    <message>
        <source>Fajr 19.5 degrees, Isha 90 minutes after Maghrib</source>
        <translation>صبح 19.5 درجه، عشا 90 دقیقه پس از مغرب</translation>
    </message>
    <message>
        <source>Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes</source>
        <translation>صبح 18.2 درجه، عشا 18.2 درجه؛ طلوع آفتاب -3، ظهر +3، عصر +3، مغرب +3 دقیقه</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 90 minutes after Maghrib</source>
        <translation>صبح 18 درجه، عشا 90 دقیقه پس از مغرب</translation>
    </message>
    <message>
        <source>Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 degrees no further than a seventh of the night from sunrise and sunset</source>
        <translation>صبح و عشا بر پایه عرض جغرافیایی و فصل؛ ظهر +5، مغرب +3 دقیقه؛ بالاتر از 55 درجه، نه دورتر از یک‌هفتم شب از طلوع و غروب آفتاب</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute</source>
        <translation>صبح 20 درجه، عشا 18 درجه؛ ظهر +1 دقیقه</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down</source>
        <translation>صبح 18 درجه، عشا 18 درجه؛ ظهر +1 دقیقه؛ نمازها رو به بالا گرد می‌شوند، طلوع آفتاب رو به پایین</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down</source>
        <translation>صبح 20 درجه، عشا 18 درجه؛ صبح +2، طلوع آفتاب -2، ظهر +3، عصر +2، مغرب +2، عشا +2 دقیقه؛ نمازها رو به بالا گرد می‌شوند، طلوع آفتاب رو به پایین</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes</source>
        <translation>صبح 18 درجه، عشا 17 درجه؛ طلوع آفتاب -7، ظهر +5، عصر +4، مغرب +7 دقیقه</translation>
    </message>
    <message>
        <source>Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>صبح 17.7 درجه، مغرب 4.5 درجه، عشا 14 درجه؛ نیمه‌شب میان غروب آفتاب و اذان صبح</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>صبح 16 درجه، مغرب 4 درجه، عشا 14 درجه؛ نیمه‌شب میان غروب آفتاب و اذان صبح</translation>
    </message>
    <message>
        <source>Fajr 12 degrees, Isha 12 degrees</source>
        <translation>صبح 12 درجه، عشا 12 درجه</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Isha 15 degrees</source>
        <translation>صبح 16 درجه، عشا 15 درجه</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees</source>
        <translation>صبح 18 درجه، عشا 18 درجه</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees</source>
        <translation>صبح 18 درجه، عشا 17 درجه</translation>
    </message>
    <message>
        <source>Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; Sunrise, Sunset and Maghrib at the place&apos;s elevation</source>
        <translation>صبح 19 درجه، عشا 17 درجه؛ طلوع آفتاب -3، ظهر +5، مغرب +4 دقیقه؛ طلوع آفتاب، غروب آفتاب و مغرب در ارتفاع محل</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes</source>
        <translation>صبح 18 درجه، عشا 18 درجه؛ مغرب +5 دقیقه</translation>
    </message>
    <message>
        <source>Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of Ramadan by the Hijri date (with its correction); Dhuhr +1 minute</source>
        <translation>صبح 18.5 درجه، عشا 90 دقیقه پس از مغرب و در روزهای رمضان 120 دقیقه، بر پایه تاریخ قمری (با تصحیح آن)؛ ظهر +1 دقیقه</translation>
    </message>
    <message>
        <source>Qibla %1° from north, %2 km</source>
        <translation>قبله %1° از شمال، %2 km</translation>
    </message>
    <message>
        <source>Qibla: this place is the Kaaba itself</source>
        <translation>قبله: این مکان خود کعبه است</translation>
    </message>
    <message>
        <source>Qibla: any direction, %1 km (the Kaaba&apos;s antipode)</source>
        <translation>قبله: هر جهتی، %1 km (نقطه مقابل کعبه)</translation>
    </message>
    <message>
        <source>Qibla: south along the meridian of %1, %2 km</source>
        <translation>قبله: رو به جنوب در امتداد نصف‌النهار %1، %2 km</translation>
    </message>
    <message>
        <source>Qibla: north along the meridian of %1, %2 km</source>
        <translation>قبله: رو به شمال در امتداد نصف‌النهار %1، %2 km</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>اصلاح اوقات</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>طلوع آفتاب</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>ظهر</translation>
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
        <translation>عشا</translation>
    </message>
    <message>
        <source>Minutes added to each time on top of the calculation method&apos;s own, from -59 to 59 (&quot;my mosque calls Isha two minutes later&quot;). N.T., C.T., Sunset and the night keep their astronomical values.</source>
        <translation>دقیقه‌هایی که افزون بر تنظیم خود روش محاسبه به هر وقت افزوده می‌شود، از -59 تا 59 («مسجد ما اذان عشا را دو دقیقه دیرتر می‌گوید»). N.T.، C.T.، غروب آفتاب و شب مقادیر نجومی خود را نگه می‌دارند.</translation>
    </message>
    <message>
        <source>Correct Sunrise, Sunset and Maghrib for elevation</source>
        <translation>تصحیح طلوع آفتاب، غروب آفتاب و مغرب بر اساس ارتفاع</translation>
    </message>
    <message>
        <source>Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the place&apos;s elevation, as the &quot;Morocco&quot; method always does. Fajr, Isha and a Maghrib given as an angle stay as they are.</source>
        <translation>طلوع آفتاب، غروب آفتاب و مغربی را که از غروب شمرده می‌شود، در افقی می‌گیرد که از ارتفاع محل دیده می‌شود، همان‌گونه که روش «مراکش» همیشه انجام می‌دهد. صبح، عشا و مغربی که با زاویه داده شده، تغییری نمی‌کنند.</translation>
    </message>
    <message>
        <source>Show Imsak</source>
        <translation>نمایش امساک</translation>
    </message>
    <message>
        <source>Minutes before Fajr</source>
        <translation>دقیقه پیش از اذان صبح</translation>
    </message>
    <message>
        <source>Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted above: a row of the day&apos;s report and a column of the timetable, before N.T.</source>
        <translation>امساک، پایان خوردن سحری، به این تعداد دقیقه (0 تا 30) پیش از اذان صبح با اصلاح بالا: یک سطر در گزارش روز و یک ستون در جدول اوقات، پیش از N.T.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Prayer Settings</source>
        <translation>تنظیمات اوقات شرعی</translation>
    </message>
    <message>
        <source>select prayer time calculation method</source>
        <translation>روش محاسبه اوقات شرعی را انتخاب کنید</translation>
    </message>
    <message>
        <source>select Juristic method for calculating Asr prayer time</source>
        <translation>روش فقهی محاسبه وقت نماز عصر را انتخاب کنید</translation>
    </message>
    <message>
        <source>select adjusting method for higher latitude</source>
        <translation>روش تعدیل برای عرض‌های بالا را انتخاب کنید</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>روش محاسبه</translation>
    </message>
    <message>
        <source>Asr method</source>
        <translation>روش عصر</translation>
    </message>
    <message>
        <source>High latitude method</source>
        <translation>روش عرض‌های بالا</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>کشور</translation>
    </message>
    <message>
        <source>City</source>
        <translation>شهر</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>عرض جغرافیایی</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>طول جغرافیایی</translation>
    </message>
    <message>
        <source>Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and Maghrib at the horizon seen from there, other methods when More Settings asks them to</source>
        <translation>متر بالاتر از سطح دریا، از -500 تا 9000: روش مراکش طلوع آفتاب، غروب آفتاب و مغرب را در افقی می‌گیرد که از آنجا دیده می‌شود، و روش‌های دیگر هنگامی که «تنظیمات بیشتر» چنین بخواهد</translation>
    </message>
    <message>
        <source>Detect Location</source>
        <translation>تشخیص موقعیت</translation>
    </message>
    <message>
        <source>Detect location from IP, Requires internet connection.</source>
        <translation>تشخیص موقعیت از روی IP؛ به اتصال اینترنت نیاز دارد.</translation>
    </message>
    <message>
        <source>Load Location</source>
        <translation>بارگذاری موقعیت</translation>
    </message>
    <message>
        <source>Load coordinates of selected city</source>
        <translation>بارگذاری مختصات شهر انتخاب‌شده</translation>
    </message>
    <message>
        <source>Round Time Zone</source>
        <translation>گرد کردن منطقه زمانی</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>ساعت تابستانی</translation>
    </message>
    <message>
        <source>Take each date&apos;s clock offset, summer time included, from the place&apos;s time zone</source>
        <translation>اختلاف ساعت هر تاریخ، با احتساب ساعت تابستانی، از منطقه زمانی محل گرفته شود</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>منطقه زمانی</translation>
    </message>
    <message>
        <source>The place&apos;s time zone (for example Europe/Oslo), used by Summer Time</source>
        <translation>منطقه زمانی محل (مثلاً Europe/Oslo) که «ساعت تابستانی» از آن استفاده می‌کند</translation>
    </message>
    <message>
        <source>Remember Settings</source>
        <translation>به خاطر سپردن تنظیمات</translation>
    </message>
    <message>
        <source>Start with these settings next time</source>
        <translation>دفعه بعد با همین تنظیمات شروع شود</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <translation>نمایش در سینی سیستم</translation>
    </message>
    <message>
        <source>Keep Orvanta in the system tray and announce each prayer</source>
        <translation>نگه داشتن Orvanta در سینی سیستم و اعلام وقت هر نماز</translation>
    </message>
    <message>
        <source>More Settings...</source>
        <translation>تنظیمات بیشتر...</translation>
    </message>
    <message>
        <source>Adjustments of the times, the Hijri date and sounds</source>
        <translation>اصلاح اوقات، تاریخ قمری و صداها</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>تنظیمات بیشتر</translation>
    </message>
    <message>
        <source>Calculate Time Zone using manually entered Longitude.</source>
        <translation>محاسبه منطقه زمانی با طول جغرافیایی که دستی وارد شده است.</translation>
    </message>
    <message>
        <source>Time zone from longitude</source>
        <translation>منطقه زمانی از طول جغرافیایی</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>نمایش کارت موقعیت</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>مکان‌ها</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>کد</translation>
    </message>
    <message>
        <source>No country selected!</source>
        <translation>هیچ کشوری انتخاب نشده است!</translation>
    </message>
    <message>
        <source>DB Login</source>
        <translation>ورود به پایگاه داده</translation>
    </message>
    <message>
        <source>The city database world.db is neither in the working folder, nor beside the program, nor in its data folder. Choose the database file to use until the program ends.</source>
        <translation>پایگاه داده شهرها، world.db، نه در پوشه کاری است، نه کنار برنامه و نه در پوشه داده‌های آن. فایل پایگاه داده‌ای را که تا پایان اجرای برنامه به کار می‌رود انتخاب کنید.</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>&amp;فایل پایگاه داده:</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>فایل پایگاه داده</translation>
    </message>
    <message>
        <source>Asking the location service where this computer is...</source>
        <translation>در حال پرسیدن موقعیت این رایانه از سرویس موقعیت‌یابی...</translation>
    </message>
    <message>
        <source>Location detection in progress</source>
        <translation>تشخیص موقعیت در جریان است</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>مرور...</translation>
    </message>
    <message>
        <source>Browse for the database file</source>
        <translation>مرور برای یافتن فایل پایگاه داده</translation>
    </message>
    <message>
        <source>Choose the city database</source>
        <translation>انتخاب پایگاه داده شهرها</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>پایگاه‌های داده SQLite (*.db *.sqlite *.sqlite3);;همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Hijri Date</source>
        <translation>تاریخ قمری</translation>
    </message>
    <message>
        <source>Show Hijri Date</source>
        <translation>نمایش تاریخ قمری</translation>
    </message>
    <message>
        <source>Name the Hijri date (Umm al-Qura) in the report&apos;s title, a timetable&apos;s Hijri column and the tray</source>
        <translation>نمایش تاریخ قمری (ام‌القری) در عنوان گزارش، ستون قمری جدول اوقات و سینی سیستم</translation>
    </message>
    <message>
        <source>Hijri Date Correction</source>
        <translation>تصحیح تاریخ قمری</translation>
    </message>
    <message>
        <source>Days added to the Umm al-Qura date, where the month begins by sighting the moon</source>
        <translation>روزهایی که به تاریخ ام‌القری افزوده می‌شود، در جایی که آغاز ماه با رؤیت هلال است</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>امروز: %1</translation>
    </message>
    <message>
        <source>Congregation</source>
        <translation>نماز جماعت</translation>
    </message>
    <message>
        <source>Show Congregation Times</source>
        <translation>نمایش اوقات جماعت</translation>
    </message>
    <message>
        <source>A timetable, its saved and printed forms and the data files show each prayer&apos;s congregation (iqama) after its time</source>
        <translation>جدول اوقات، شکل‌های ذخیره‌شده و چاپی آن و فایل‌های داده، وقت جماعت (اقامه) هر نماز را پس از وقت آن نشان می‌دهند</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>صبح</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>ظهر</translation>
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
        <translation>عشا</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>نماز جمعه</translation>
    </message>
    <message>
        <source>minutes after the call</source>
        <translation>دقیقه پس از اذان</translation>
    </message>
    <message>
        <source>at</source>
        <translation>در ساعت</translation>
    </message>
    <message>
        <source>%1: minutes</source>
        <translation>%1: دقیقه</translation>
    </message>
    <message>
        <source>%1: minutes after the call</source>
        <translation>%1: دقیقه پس از اذان</translation>
    </message>
    <message>
        <source>%1: at a fixed time</source>
        <translation>%1: در ساعت ثابت</translation>
    </message>
    <message>
        <source>%1: fixed time</source>
        <translation>%1: ساعت ثابت</translation>
    </message>
    <message>
        <source>A fixed time earlier than the call is shown as the call&apos;s own time: no congregation starts before its prayer&apos;s time. Jumu&apos;ah is Friday&apos;s Dhuhr.</source>
        <translation>ساعت ثابتی که زودتر از اذان باشد، همان وقت اذان نشان داده می‌شود: هیچ جماعتی پیش از وقت نمازش آغاز نمی‌شود. نماز جمعه همان ظهر جمعه است.</translation>
    </message>
    <message>
        <source>Remind minutes before the congregation (0 = off):</source>
        <translation>یادآوری چند دقیقه پیش از جماعت (0 = خاموش):</translation>
    </message>
    <message>
        <source>A notification from the tray this many minutes before each congregation, while Show Congregation Times is ticked</source>
        <translation>اعلانی از سینی سیستم به این تعداد دقیقه پیش از هر جماعت، تا وقتی «نمایش اوقات جماعت» علامت خورده است</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes:</source>
        <translation>دقیقه ظهر:</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for calculating Dhuhr prayer time</source>
        <translation>دقیقه‌های پس از نیمروز (زوال) برای محاسبه وقت نماز ظهر</translation>
    </message>
    <message>
        <source>Maghrib-Minutes:</source>
        <translation>دقیقه مغرب:</translation>
    </message>
    <message>
        <source>minutes after sunset for calculating Maghrib prayer time</source>
        <translation>دقیقه‌های پس از غروب آفتاب برای محاسبه وقت نماز مغرب</translation>
    </message>
    <message>
        <source>Isha-Minutes:</source>
        <translation>دقیقه عشا:</translation>
    </message>
    <message>
        <source>minutes after Maghrib for calculating Isha prayer time</source>
        <translation>دقیقه‌های پس از مغرب برای محاسبه وقت نماز عشا</translation>
    </message>
    <message>
        <source>Fajr-Angle:</source>
        <translation>زاویه صبح:</translation>
    </message>
    <message>
        <source>angle for calculating Fajr prayer time</source>
        <translation>زاویه برای محاسبه وقت نماز صبح</translation>
    </message>
    <message>
        <source>Maghrib-Angle:</source>
        <translation>زاویه مغرب:</translation>
    </message>
    <message>
        <source>angle for calculating Maghrib prayer time</source>
        <translation>زاویه برای محاسبه وقت نماز مغرب</translation>
    </message>
    <message>
        <source>Isha-Angle:</source>
        <translation>زاویه عشا:</translation>
    </message>
    <message>
        <source>angle for calculating Isha prayer time</source>
        <translation>زاویه برای محاسبه وقت نماز عشا</translation>
    </message>
    <message>
        <source>Time-Zone:</source>
        <translation>منطقه زمانی:</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>منطقه زمانی</translation>
    </message>
    <message>
        <source>Elevation (m):</source>
        <translation>ارتفاع (m):</translation>
    </message>
    <message>
        <source> min</source>
        <translation> دقیقه</translation>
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
        <translation>نمایش Orvanta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>ماه...</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>اعلان‌ها</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Orvanta tray menu</source>
        <translation>منوی سینی Orvanta</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Orvanta cannot play the sound</source>
        <translation>Orvanta نمی‌تواند صدا را پخش کند</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read (%2). The built-in chime plays instead; choose another file on the Sound page of More Settings.</source>
        <translation>فایل صوتی «%1» خوانده نمی‌شود (%2). به جای آن زنگ داخلی پخش می‌شود؛ در صفحه «صدا» در «تنظیمات بیشتر» فایل دیگری انتخاب کنید.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>وجود ندارد</translation>
    </message>
    <message>
        <source>it is not readable</source>
        <translation>قابل خواندن نیست</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>فایل معمولی نیست</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played (%2). The built-in chime plays instead; choose a file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.</source>
        <translation>فایل صوتی «%1» پخش نمی‌شود (%2). به جای آن زنگ داخلی پخش می‌شود؛ در صفحه «صدا» در «تنظیمات بیشتر» فایلی با قالب دیگر (Ogg، Opus، MP3 یا WAV) انتخاب کنید.</translation>
    </message>
    <message>
        <source>the player did not start in 5 seconds</source>
        <translation>پخش‌کننده در 5 ثانیه شروع به کار نکرد</translation>
    </message>
    <message>
        <source>it gave no sound in 5 seconds</source>
        <translation>در 5 ثانیه صدایی پخش نشد</translation>
    </message>
    <message>
        <source>No audio output was found, so the prayer sound is not heard. Connect speakers or headphones, or start the sound server, then try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>هیچ خروجی صوتی پیدا نشد، بنابراین صدای وقت نماز شنیده نمی‌شود. بلندگو یا هدفون وصل کنید یا سرور صدا را راه‌اندازی کنید، سپس «پخش آزمایشی» را در صفحه «صدا» در «تنظیمات بیشتر» امتحان کنید. اعلان‌ها همچنان نمایش داده می‌شوند.</translation>
    </message>
    <message>
        <source>The sound could not be played (%1). Check the computer&apos;s sound settings and try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>صدا پخش نشد (%1). تنظیمات صدای رایانه را بررسی کنید و «پخش آزمایشی» را در صفحه «صدا» در «تنظیمات بیشتر» امتحان کنید. اعلان‌ها همچنان نمایش داده می‌شوند.</translation>
    </message>
    <message>
        <source>the audio device cannot be opened</source>
        <translation>دستگاه صوتی باز نمی‌شود</translation>
    </message>
    <message>
        <source>the audio output failed</source>
        <translation>خروجی صوتی از کار افتاد</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>صدا</translation>
    </message>
    <message>
        <source>These settings act only while &quot;Show in Tray&quot; is ticked in the settings window.</source>
        <translation>این تنظیمات فقط وقتی اثر دارند که «نمایش در سینی سیستم» در پنجره تنظیمات علامت خورده باشد.</translation>
    </message>
    <message>
        <source>Play a sound at prayer times</source>
        <translation>پخش صدا در اوقات نماز</translation>
    </message>
    <message>
        <source>Sound at:</source>
        <translation>صدا برای:</translation>
    </message>
    <message>
        <source>Fajr sound:</source>
        <translation>صدای صبح:</translation>
    </message>
    <message>
        <source>Other prayers:</source>
        <translation>نمازهای دیگر:</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>زنگ داخلی</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>انتخاب...</translation>
    </message>
    <message>
        <source>Use Chime</source>
        <translation>استفاده از زنگ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پخش آزمایشی</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>انتخاب صدا</translation>
    </message>
    <message>
        <source>Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)</source>
        <translation>فایل‌های صوتی (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>بلندی صدا:</translation>
    </message>
    <message>
        <source>Remind minutes before (0 = off):</source>
        <translation>یادآوری چند دقیقه پیش (0 = خاموش):</translation>
    </message>
    <message>
        <source>Short tone with reminders</source>
        <translation>صدای کوتاه همراه یادآوری‌ها</translation>
    </message>
    <message>
        <source>Remind minutes before sunrise (0 = off):</source>
        <translation>یادآوری چند دقیقه پیش از طلوع آفتاب (0 = خاموش):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Suhur ends (0 = off):</source>
        <translation>در رمضان، یادآوری چند دقیقه پیش از پایان سحر (0 = خاموش):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Iftar (0 = off):</source>
        <translation>در رمضان، یادآوری چند دقیقه پیش از افطار (0 = خاموش):</translation>
    </message>
    <message>
        <source>Call Friday&apos;s Dhuhr Jumu&apos;ah</source>
        <translation>ظهر جمعه با نام «نماز جمعه»</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>در حال پخش %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 دیگر</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>همیشه در بالا</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>مکان</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <translation>تاریخ قمری</translation>
    </message>
    <message>
        <source>Current prayer</source>
        <translation>نماز کنونی</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>نماز بعدی</translation>
    </message>
    <message>
        <source>Time left to the next prayer</source>
        <translation>زمان باقی‌مانده تا نماز بعدی</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>%1 %2, passed</source>
        <translation>%1 %2، گذشته</translation>
    </message>
    <message>
        <source>%1 %2, now</source>
        <translation>%1 %2، اکنون</translation>
    </message>
    <message>
        <source>%1 iqama %2</source>
        <translation>اقامه %1 %2</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Prayer Times</source>
        <translation>اوقات شرعی</translation>
    </message>
    <message>
        <source>Calculate this many days</source>
        <translation>محاسبه این تعداد روز</translation>
    </message>
    <message>
        <source>Calculate this many days.</source>
        <translation>محاسبه این تعداد روز.</translation>
    </message>
    <message>
        <source>Calculate Prayer Times</source>
        <translation>محاسبه اوقات شرعی</translation>
    </message>
    <message>
        <source>Calculate prayer times using given date and number of days.</source>
        <translation>محاسبه اوقات شرعی با تاریخ و تعداد روز داده‌شده.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Show settings.</source>
        <translation>نمایش تنظیمات.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message>
        <source>Show the time left to the next prayer and today&apos;s times.</source>
        <translation>نمایش زمان باقی‌مانده تا نماز بعدی و اوقات امروز.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>Prayer times report</source>
        <translation>گزارش اوقات شرعی</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>ذخیره با نام...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>چاپ...</translation>
    </message>
    <message>
        <source>Save Prayer Times</source>
        <translation>ذخیره اوقات شرعی</translation>
    </message>
    <message>
        <source>Text as shown, tab-separated (*.txt)</source>
        <translation>متن همان‌گونه که نمایش داده شده، جداشده با Tab (*.txt)</translation>
    </message>
    <message>
        <source>CSV files, one row a day (*.csv)</source>
        <translation>فایل‌های CSV، هر روز یک سطر (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>ذخیره %1 ممکن نشد:
%2</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation>اوقات شرعی</translation>
    </message>
    <message>
        <source>Could not print to %1:
%2</source>
        <translation>چاپ در %1 ممکن نشد:
%2</translation>
    </message>
    <message>
        <source>the printer did not accept the document</source>
        <translation>چاپگر سند را نپذیرفت</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>صفحه %1 از %2</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>ماه...</translation>
    </message>
    <message>
        <source>Show the prayer times of a whole month.</source>
        <translation>نمایش اوقات شرعی یک ماه کامل.</translation>
    </message>
    <message>
        <source>Prayer Times: %1</source>
        <translation>اوقات شرعی: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>قبلی</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>بعدی</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>ذخیره به‌صورت PDF...</translation>
    </message>
    <message>
        <source>Prayer times of the month</source>
        <translation>اوقات شرعی ماه</translation>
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
        <translation>بدون وقت</translation>
    </message>
    <message>
        <source>The month cannot be computed with these settings:
%1</source>
        <translation>با این تنظیمات نمی‌توان اوقات ماه را محاسبه کرد:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>فایل‌های PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Month as PDF</source>
        <translation>ذخیره ماه به‌صورت PDF</translation>
    </message>
    <message>
        <source>Location Card</source>
        <translation>کارت موقعیت</translation>
    </message>
    <message>
        <source>Is it in Europe?</source>
        <translation>در اروپا است؟</translation>
    </message>
    <message>
        <source>Country Flag</source>
        <translation>پرچم کشور</translation>
    </message>
    <message>
        <source>About</source>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نسخه</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvanta developers</source>
        <translation>حق نشر (C) 2026 توسعه‌دهندگان Orvanta</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>این برنامه نرم‌افزاری رایگان است.</translation>
    </message>
    <message>
        <source>You may use and share it freely</source>
        <translation>می‌توانید آن را برای هر هدف غیرتجاری</translation>
    </message>
    <message>
        <source>for any non-commercial purpose.</source>
        <translation>آزادانه به کار ببرید و به اشتراک بگذارید.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>همه حقوق محفوظ است.</translation>
    </message>
    <message>
        <source>----------------------------------------</source>
        <translation>----------------------------------------</translation>
    </message>
    <message>
        <source>The authors accept no responsibility</source>
        <translation>نویسندگان هیچ مسئولیتی در قبال</translation>
    </message>
    <message>
        <source>for any damage arising from its use</source>
        <translation>هر گونه خسارت ناشی از استفاده از آن نمی‌پذیرند</translation>
    </message>
    <message>
        <source>and give no warranty of any kind,</source>
        <translation>و هیچ گونه ضمانتی،</translation>
    </message>
    <message>
        <source>express or implied.</source>
        <translation>صریح یا ضمنی، نمی‌دهند.</translation>
    </message>
    <message>
        <source>You use this program</source>
        <translation>استفاده شما از این برنامه</translation>
    </message>
    <message>
        <source>entirely at your own risk.</source>
        <translation>یکسره به مسئولیت خود شماست.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>نماد برنامه</translation>
    </message>
    <message>
        <source>Orvanta logo</source>
        <translation>لوگوی Orvanta</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>سلب مسئولیت</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>خطای پیش‌بینی‌نشده‌ای رخ داد.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
Check that the file can be written and is not damaged; the next start uses the values it can read there.</source>
        <translation>تنظیمات در %1 ذخیره نشد.
بررسی کنید که فایل قابل نوشتن و سالم باشد؛ اجرای بعدی از مقادیری استفاده می‌کند که بتواند از آنجا بخواند.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>راه‌اندازی</translation>
    </message>
    <message>
        <source>Start Orvanta at login, in the tray</source>
        <translation>اجرای Orvanta هنگام ورود به سیستم، در سینی سیستم</translation>
    </message>
    <message>
        <source>Writes an entry in your autostart folder that starts Orvanta in the tray, without the About box or the main window; unticked, the entry is removed.</source>
        <translation>مدخلی در پوشه autostart شما می‌نویسد که Orvanta را بدون پنجره «درباره» و پنجره اصلی، در سینی سیستم اجرا می‌کند؛ با برداشتن علامت، آن مدخل حذف می‌شود.</translation>
    </message>
    <message>
        <source>The login entry %1 could not be written: %2</source>
        <translation>مدخل ورود %1 نوشته نشد: %2</translation>
    </message>
    <message>
        <source>The login entry %1 could not be removed.</source>
        <translation>مدخل ورود %1 حذف نشد.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>پوشه آن ساخته نشد</translation>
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
        <translation>زبان سیستم</translation>
    </message>
    <message>
        <source>Applies at once to every window, the report, the tray and printed pages. Saved CSV and JSON files keep English names.</source>
        <translation>بی‌درنگ روی همه پنجره‌ها، گزارش، سینی سیستم و صفحه‌های چاپی اعمال می‌شود. فایل‌های CSV و JSON ذخیره‌شده نام‌های انگلیسی را نگه می‌دارند.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>رقم‌ها</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>رقم‌ها:</translation>
    </message>
    <message>
        <source>The language&apos;s own</source>
        <translation>رقم‌های خود زبان</translation>
    </message>
    <message>
        <source>Latin (0-9)</source>
        <translation>لاتین (0-9)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>ساعت</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>ساعت:</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>۲۴ ساعته</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>۱۲ ساعته</translation>
    </message>
</context>
</TS>
