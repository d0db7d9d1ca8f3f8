<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Alerts</name>
    <message>
        <source>Next: %1 %2, in %3</source>
        <translation>التالية: %1 %2، بعد %3</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <source>No prayer time in the coming day</source>
        <translation>لا يوجد وقت صلاة في اليوم القادم</translation>
    </message>
    <message>
        <source>The prayer times cannot be computed with the current settings.
%1</source>
        <translation>لا يمكن حساب أوقات الصلاة بالإعدادات الحالية.
%1</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>الجمعة</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 بعد %2 دقيقة (%3)</numerusform>
            <numerusform>%1 بعد %2 دقيقة (%3)</numerusform>
            <numerusform>%1 بعد %2 دقيقتين (%3)</numerusform>
            <numerusform>%1 بعد %2 دقائق (%3)</numerusform>
            <numerusform>%1 بعد %2 دقيقة (%3)</numerusform>
            <numerusform>%1 بعد %2 دقيقة (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 minute (%2)</source>
        <translation>%1 بعد دقيقة واحدة (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 congregation in %2 minutes (%3)</source>
        <translation>
            <numerusform>إقامة %1 بعد %2 دقيقة (%3)</numerusform>
            <numerusform>إقامة %1 بعد %2 دقيقة (%3)</numerusform>
            <numerusform>إقامة %1 بعد %2 دقيقتين (%3)</numerusform>
            <numerusform>إقامة %1 بعد %2 دقائق (%3)</numerusform>
            <numerusform>إقامة %1 بعد %2 دقيقة (%3)</numerusform>
            <numerusform>إقامة %1 بعد %2 دقيقة (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 congregation in 1 minute (%2)</source>
        <translation>إقامة %1 بعد دقيقة واحدة (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Sunrise in %1 minutes: Fajr time ends</source>
        <translation>
            <numerusform>الشروق بعد %1 دقيقة: ينتهي وقت الفجر</numerusform>
            <numerusform>الشروق بعد %1 دقيقة: ينتهي وقت الفجر</numerusform>
            <numerusform>الشروق بعد %1 دقيقتين: ينتهي وقت الفجر</numerusform>
            <numerusform>الشروق بعد %1 دقائق: ينتهي وقت الفجر</numerusform>
            <numerusform>الشروق بعد %1 دقيقة: ينتهي وقت الفجر</numerusform>
            <numerusform>الشروق بعد %1 دقيقة: ينتهي وقت الفجر</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunrise in 1 minute: Fajr time ends</source>
        <translation>الشروق بعد دقيقة واحدة: ينتهي وقت الفجر</translation>
    </message>
    <message numerus="yes">
        <source>Suhur ends in %1 minutes (%2)</source>
        <translation>
            <numerusform>ينتهي السحور بعد %1 دقيقة (%2)</numerusform>
            <numerusform>ينتهي السحور بعد %1 دقيقة (%2)</numerusform>
            <numerusform>ينتهي السحور بعد %1 دقيقتين (%2)</numerusform>
            <numerusform>ينتهي السحور بعد %1 دقائق (%2)</numerusform>
            <numerusform>ينتهي السحور بعد %1 دقيقة (%2)</numerusform>
            <numerusform>ينتهي السحور بعد %1 دقيقة (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Suhur ends in 1 minute (%1)</source>
        <translation>ينتهي السحور بعد دقيقة واحدة (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Iftar in %1 minutes (%2)</source>
        <translation>
            <numerusform>الإفطار بعد %1 دقيقة (%2)</numerusform>
            <numerusform>الإفطار بعد %1 دقيقة (%2)</numerusform>
            <numerusform>الإفطار بعد %1 دقيقتين (%2)</numerusform>
            <numerusform>الإفطار بعد %1 دقائق (%2)</numerusform>
            <numerusform>الإفطار بعد %1 دقيقة (%2)</numerusform>
            <numerusform>الإفطار بعد %1 دقيقة (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Iftar in 1 minute (%1)</source>
        <translation>الإفطار بعد دقيقة واحدة (%1)</translation>
    </message>
    <message>
        <source>Suhur ends in %1</source>
        <translation>ينتهي السحور بعد %1</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <translation>الإفطار بعد %1</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>الآن: %1</translation>
    </message>
    <message>
        <source>Now: after sunrise</source>
        <translation>الآن: بعد الشروق</translation>
    </message>
    <message>
        <source>Now: no prayer time</source>
        <translation>الآن: ليس وقت صلاة</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>التالية: %1 %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>The time zone &quot;%1&quot; is not known. Choose one from the list.</source>
        <translation>المنطقة الزمنية «%1» غير معروفة. اختر واحدة من القائمة.</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone. Choose one from the list.</source>
        <translation>يتطلب «التوقيت الصيفي» منطقة زمنية. اختر واحدة من القائمة.</translation>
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
        <translation>ربيع الأول</translation>
    </message>
    <message>
        <source>Rabi al-Thani</source>
        <translation>ربيع الآخر</translation>
    </message>
    <message>
        <source>Jumada al-Ula</source>
        <translation>جمادى الأولى</translation>
    </message>
    <message>
        <source>Jumada al-Akhirah</source>
        <translation>جمادى الآخرة</translation>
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
        <translation>ذو القعدة</translation>
    </message>
    <message>
        <source>Dhu al-Hijjah</source>
        <translation>ذو الحجة</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prayer times without the windows. &quot;orvanta report&quot; prints the single-day report and &quot;orvanta timetable N&quot; a timetable of N days, each exactly as the main window shows it for the same settings; &quot;orvanta month YYYY-MM&quot; the timetable of a month, also as a PDF to pin up; &quot;orvanta qibla&quot; the direction of the Kaaba from the place. Every option holds the text its control in the settings window would hold, and starts from that control&apos;s start value. Numbers are read in the number form of --locale. Without arguments, orvanta opens its windows.

Exit status: 0 done; 1 a message of the program on standard error (what was printed before it stays printed); 2 a wrong option or value, with nothing printed.</source>
        <translation>مواقيت الصلاة دون النوافذ. يطبع &quot;orvanta report&quot; تقرير اليوم الواحد، ويطبع &quot;orvanta timetable N&quot; جدولًا لعدد N من الأيام، وكلاهما مطابق تمامًا لما تعرضه النافذة الرئيسية بالإعدادات نفسها؛ ويطبع &quot;orvanta month YYYY-MM&quot; جدول شهر، ويمكن إخراجه أيضًا بصيغة PDF لتعليقه؛ ويطبع &quot;orvanta qibla&quot; اتجاه الكعبة من المكان. يحمل كل خيار النص الذي يحمله عنصر التحكم المقابل له في نافذة الإعدادات، ويبدأ من القيمة الابتدائية لذلك العنصر. تُقرأ الأرقام بصيغة الأرقام الخاصة بـ --locale. ومن دون وسائط، يفتح orvanta نوافذه.

حالة الخروج: 0 تم التنفيذ؛ 1 رسالة من البرنامج على الخطأ القياسي (ما طُبع قبلها يبقى مطبوعًا)؛ 2 خيار أو قيمة خاطئة، دون طباعة أي شيء.</translation>
    </message>
    <message>
        <source>command</source>
        <translation>الأمر</translation>
    </message>
    <message>
        <source>report: the single-day report. timetable N: N days from --date. places TEXT: the places of world.db whose city holds TEXT (&quot;City, Country&quot; also narrows the country), one a line, as --place takes them, the first 50 unless --all is given. month YYYY-MM: the days of that month (and of the next ones with --months) as a timetable of those days writes them, or with --format pdf a page a month. qibla: the Qibla&apos;s bearing and distance from the place.</source>
        <translation>report: تقرير اليوم الواحد. timetable N: عدد N من الأيام بدءًا من --date. places TEXT: أماكن world.db التي يحتوي اسم مدينتها على TEXT (وصيغة &quot;City, Country&quot; تحصر البحث أيضًا في الدولة)، مكان في كل سطر، بالصيغة التي يقبلها --place، وأول 50 منها ما لم يُعطَ --all. month YYYY-MM: أيام ذلك الشهر (والأشهر التالية مع --months) كما يكتبها جدول لتلك الأيام، أو مع --format pdf صفحة لكل شهر. qibla: اتجاه القبلة بالدرجات والمسافة إليها من المكان.</translation>
    </message>
    <message>
        <source>report|timetable N|month YYYY-MM|places TEXT|qibla</source>
        <translation>report|timetable N|month YYYY-MM|places TEXT|qibla</translation>
    </message>
    <message>
        <source>The date of the report or the first day of the timetable. Default: today.</source>
        <translation>تاريخ التقرير أو اليوم الأول من الجدول. الافتراضي: اليوم.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Latitude in degrees, north positive (Latitude). Default: 29.0825.</source>
        <translation>خط العرض بالدرجات، موجب شمالًا (خط العرض). الافتراضي: 29.0825.</translation>
    </message>
    <message>
        <source>Longitude in degrees, east positive (Longitude). Default: 48.130278.</source>
        <translation>خط الطول بالدرجات، موجب شرقًا (خط الطول). الافتراضي: 48.130278.</translation>
    </message>
    <message>
        <source>Elevation of the place in metres, -500 to 9000 (Elevation (m)); the &quot;Morocco&quot; method takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place the place&apos;s elevation.</source>
        <translation>ارتفاع المكان بالأمتار، من -500 إلى 9000 (الارتفاع (m))؛ تأخذ «الطريقة المغربية» الشروق والغروب والمغرب عند الأفق المرئي منه. الافتراضي: 0، أو مع --place ارتفاع المكان.</translation>
    </message>
    <message>
        <source>Tick &quot;Correct Sunrise, Sunset and Maghrib for elevation&quot;: every method takes them at the horizon seen from --elevation.</source>
        <translation>يعادل تحديد «تصحيح الشروق والغروب والمغرب حسب الارتفاع»: تأخذها كل الطرق عند الأفق المرئي من --elevation.</translation>
    </message>
    <message>
        <source>Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone from the place&apos;s longitude.</source>
        <translation>المنطقة الزمنية بالساعات شرق UTC (المنطقة الزمنية). الافتراضي: 3.0، أو مع --place المنطقة الزمنية المحسوبة من خط طول المكان.</translation>
    </message>
    <message>
        <source>method</source>
        <translation>طريقة</translation>
    </message>
    <message>
        <source>Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the six parameter options); an authority&apos;s: gulf (Gulf Region), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings window&apos;s list. Default: kuwait.</source>
        <translation>طريقة الحساب: karachi أو isna أو mwl أو makkah (أم القرى) أو egypt أو kuwait أو custom (خيارات المعاملات الستة)؛ أو طريقة إحدى الجهات الرسمية: gulf (منطقة الخليج) أو dubai أو qatar أو moonsighting (لجنة رؤية الهلال) أو singapore (MUIS) أو jakim (ماليزيا) أو kemenag (إندونيسيا) أو diyanet (تركيا) أو tehran (معهد الجيوفيزياء) أو jafari (الشيعة الإمامية الاثنا عشرية، قم) أو uoif (فرنسا) أو russia أو tunisia أو algeria أو morocco أو jordan؛ أو makkah-ramadan (أم القرى مع العشاء بعد 120 دقيقة في رمضان، حسب التاريخ الهجري و --hijri-correction)؛ أو عنصر من قائمة نافذة الإعدادات. الافتراضي: kuwait.</translation>
    </message>
    <message>
        <source>time=minutes,...</source>
        <translation>time=minutes,...</translation>
    </message>
    <message>
        <source>Whole minutes added to times on top of the method&apos;s, from -59 to 59: fajr, sunrise, dhuhr, asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.</source>
        <translation>دقائق كاملة تُضاف إلى الأوقات فوق ما تعطيه الطريقة، من -59 إلى 59: fajr، sunrise، dhuhr، asr، maghrib و isha، مثل fajr=2,isha=-1. الافتراضي: لا شيء.</translation>
    </message>
    <message>
        <source>--adjust: &quot;%1&quot; is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.</source>
        <translation>--adjust: «%1» ليست قائمة بصيغة time=minutes (fajr، sunrise، dhuhr، asr، maghrib، isha؛ كل منها مرة واحدة؛ دقائق كاملة من -59 إلى 59)، مثل fajr=2,isha=-1.</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>قاعدة</translation>
    </message>
    <message>
        <source>Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: shafii.</source>
        <translation>الطريقة الفقهية لحساب العصر: shafii (الشافعي (الجمهور)) أو hanafi. الافتراضي: shafii.</translation>
    </message>
    <message>
        <source>Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.</source>
        <translation>طريقة التعديل لخطوط العرض العليا: none (بدون تعديل) أو midnight (نصف الليل) أو seventh (سُبع الليل) أو angle (الزاوية/60 من الليل). الافتراضي: none.</translation>
    </message>
    <message>
        <source>The city named in the title. Default: Al-Fahaheel.</source>
        <translation>المدينة المذكورة في العنوان. الافتراضي: Al-Fahaheel.</translation>
    </message>
    <message>
        <source>The country named in the title. Default: Kuwait.</source>
        <translation>الدولة المذكورة في العنوان. الافتراضي: Kuwait.</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.</source>
        <translation>عدد الدقائق بعد الزوال لوقت الظهر، في كل الطرق. الافتراضي: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle is empty (&apos;&apos;). Default: 1.0.</source>
        <translation>إعداد مخصص: الدقائق بعد الغروب لوقت المغرب، تُعتمد عندما يكون --maghrib-angle فارغًا (&apos;&apos;). الافتراضي: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (&apos;&apos;). Default: 1.0; makkah sets 90.0.</source>
        <translation>إعداد مخصص: الدقائق بعد المغرب لوقت العشاء، تُعتمد عندما يكون --isha-angle فارغًا (&apos;&apos;). الافتراضي: 1.0؛ وتضبطها makkah على 90.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Fajr. Default: 12.0.</source>
        <translation>إعداد مخصص: زاوية الفجر. الافتراضي: 12.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Maghrib; empty (&apos;&apos;) leaves Maghrib at --maghrib-minutes, as an empty edit does in the window. Default: 1.0.</source>
        <translation>إعداد مخصص: زاوية المغرب؛ القيمة الفارغة (&apos;&apos;) تترك المغرب على --maghrib-minutes، كما يفعل الحقل الفارغ في النافذة. الافتراضي: 1.0.</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Isha; empty (&apos;&apos;) leaves Isha at --isha-minutes, as an empty edit does in the window. Default: 17.5.</source>
        <translation>إعداد مخصص: زاوية العشاء؛ القيمة الفارغة (&apos;&apos;) تترك العشاء على --isha-minutes، كما يفعل الحقل الفارغ في النافذة. الافتراضي: 17.5.</translation>
    </message>
    <message>
        <source>Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.</source>
        <translation>يعادل إلغاء تحديد «تقريب المنطقة الزمنية»: تحتفظ المنطقة الزمنية التي يشتقها --place بكسر الساعة.</translation>
    </message>
    <message>
        <source>Tick Summer Time: each date takes its clock offset, summer time included, from the time zone of --zone, else of --place, else of this computer; --tz is then not read.</source>
        <translation>يعادل تحديد «التوقيت الصيفي»: يأخذ كل تاريخ فرق توقيته، بما فيه التوقيت الصيفي، من المنطقة الزمنية لـ --zone، وإلا فمن --place، وإلا فمن هذا الحاسوب؛ وعندها لا يُقرأ --tz.</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>منطقة</translation>
    </message>
    <message>
        <source>The place&apos;s time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the zone of --place, else this computer&apos;s.</source>
        <translation>المنطقة الزمنية للمكان، بمعرّف IANA مثل Europe/Oslo؛ ويستلزم --summer-time. الافتراضي: منطقة --place، وإلا فمنطقة هذا الحاسوب.</translation>
    </message>
    <message>
        <source>City, Country</source>
        <translation>City, Country</translation>
    </message>
    <message>
        <source>A place of world.db, split at its last comma into city and country (a city may hold commas, a country does not); the country also by its ISO code (GB) or common English name (United Kingdom). Sets the city, country, latitude and longitude as the settings window&apos;s city grid shows them, the place&apos;s elevation, the place&apos;s zone for --summer-time and, without --tz, the time zone from the longitude, as a double click on the grid does. --city, --country, --lat, --lon, --elevation and --zone given as well win.</source>
        <translation>مكان من world.db، يُقسم عند آخر فاصلة إلى مدينة ودولة (قد يحتوي اسم المدينة على فواصل، أما الدولة فلا)؛ ويمكن كتابة الدولة أيضًا برمز ISO الخاص بها (GB) أو باسمها الإنجليزي الشائع (United Kingdom). يضبط المدينة والدولة وخط العرض وخط الطول كما تعرضها شبكة المدن في نافذة الإعدادات، وارتفاع المكان، ومنطقة المكان لـ --summer-time، ومن دون --tz المنطقة الزمنية من خط الطول، كما يفعل النقر المزدوج على الشبكة. وإذا أُعطيت معه --city أو --country أو --lat أو --lon أو --elevation أو --zone فهي المعتمدة.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>اسم</translation>
    </message>
    <message>
        <source>Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. Default: the user&apos;s.</source>
        <translation>الإعدادات المحلية للأرقام المقروءة وللتواريخ والأوقات المكتوبة، مثل en_GB أو de_DE أو C. الافتراضي: إعدادات المستخدم.</translation>
    </message>
    <message>
        <source>format</source>
        <translation>صيغة</translation>
    </message>
    <message>
        <source>text: the memo&apos;s text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) where a day has no such time, then the city, country, latitude, longitude and time zone. The second field, Hijri, is the day&apos;s Hijri date as YYYY-MM-DD in Hijri numbers (with --hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, each prayer&apos;s congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, with --output): a page a month, the table a mosque pins up. Default: text.</source>
        <translation>text: النص كما تعرضه النافذة الرئيسية. csv أو json: صف (كائن) لكل يوم فيه التاريخ (YYYY-MM-DD)، و N.T. و C.T. والفجر والشروق والظهر والعصر والغروب والمغرب والعشاء ومنتصف الليل بصيغة HH:MM، وحقل فارغ (null) حيث لا يوجد لليوم هذا الوقت، ثم المدينة والدولة وخط العرض وخط الطول والمنطقة الزمنية. الحقل الثاني، «هجري»، هو التاريخ الهجري لليوم بصيغة YYYY-MM-DD بالأرقام الهجرية (مع --hijri-correction). مع --imsak، يأتي الإمساك بعد حقول التاريخ، قبل N.T. ومع --iqama، تأتي إقامة كل صلاة بعد وقتها (إقامة الفجر ... إقامة العشاء). pdf (لـ month فقط، مع --output): صفحة لكل شهر، وهي الجدول الذي يعلّقه المسجد. الافتراضي: text.</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>month: this many months from the one given, a page each in a PDF. Default: 1.</source>
        <translation>month: هذا العدد من الأشهر بدءًا من الشهر المعطى، لكل منها صفحة في ملف PDF. الافتراضي: 1.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>month --format pdf: the PDF file to write.</source>
        <translation>month --format pdf: ملف PDF المراد كتابته.</translation>
    </message>
    <message>
        <source>Tick Show Hijri Date: the text&apos;s title names the Hijri date after the date, and a timetable has a Hijri column after the date.</source>
        <translation>يعادل تحديد «إظهار التاريخ الهجري»: يذكر عنوان النص التاريخ الهجري بعد التاريخ، ويحتوي الجدول على عمود هجري بعد التاريخ.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>أيام</translation>
    </message>
    <message>
        <source>Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.</source>
        <translation>تصحيح التاريخ الهجري: أيام تُضاف إلى تاريخ أم القرى، من -2 إلى 2. الافتراضي: 0.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an Imsak row above Fajr, a timetable an Imsak column after the date columns.</source>
        <translation>يعادل تحديد «إظهار الإمساك» مع جعل الإمساك قبل الفجر بهذا العدد من الدقائق، من 0 إلى 30: يحتوي التقرير على صف للإمساك فوق الفجر، والجدول على عمود للإمساك بعد أعمدة التاريخ.</translation>
    </message>
    <message>
        <source>prayer=minutes|HH:MM,...</source>
        <translation>prayer=minutes|HH:MM,...</translation>
    </message>
    <message>
        <source>Tick Show Congregation Times: a timetable has each prayer&apos;s congregation (iqama) after its time, Friday&apos;s Dhuhr at Jumu&apos;ah&apos;s. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the call is the call&apos;s own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</source>
        <translation>يعادل تحديد «إظهار أوقات الإقامة»: يعرض الجدول إقامة كل صلاة بعد وقتها، وظهر يوم الجمعة بإقامة الجمعة. لكل صلاة (fajr، dhuhr، asr، maghrib، isha، jumuah) دقائق كاملة بعد الأذان، من 0 إلى 120، أو وقت ثابت HH:MM (الوقت الأبكر من الأذان يُعرض بوقت الأذان نفسه)، مثل fajr=20,jumuah=13:30؛ والقائمة الفارغة تُبقي القيم كلها. الافتراضي لكل منها: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</translation>
    </message>
    <message>
        <source> (orvanta --help lists the options)</source>
        <translation> (يعرض orvanta --help الخيارات)</translation>
    </message>
    <message>
        <source>give a command: report, timetable N, month YYYY-MM or qibla</source>
        <translation>حدِّد أمرًا: report أو timetable N أو month YYYY-MM أو qibla</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: the commands are report, timetable N, month YYYY-MM, places TEXT and qibla</source>
        <translation>أمر غير معروف &apos;%1&apos;: الأوامر هي report و timetable N و month YYYY-MM و places TEXT و qibla</translation>
    </message>
    <message>
        <source>timetable needs a number of days, as in: orvanta timetable 30</source>
        <translation>يحتاج timetable إلى عدد من الأيام، مثل: orvanta timetable 30</translation>
    </message>
    <message>
        <source>the number of days &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>عدد الأيام &apos;%1&apos; ليس عددًا صحيحًا من 1 إلى %2</translation>
    </message>
    <message>
        <source>a timetable of %1 days from %2 would run past %3, the last date there is</source>
        <translation>جدول لعدد %1 من الأيام بدءًا من %2 سيتجاوز %3، وهو آخر تاريخ متاح</translation>
    </message>
    <message>
        <source>month needs a month written YYYY-MM, as in: orvanta month 2027-02</source>
        <translation>يحتاج month إلى شهر مكتوب بصيغة YYYY-MM، مثل: orvanta month 2027-02</translation>
    </message>
    <message>
        <source>the month &apos;%1&apos; is not a month written YYYY-MM from %2 to %3</source>
        <translation>الشهر &apos;%1&apos; ليس شهرًا مكتوبًا بصيغة YYYY-MM من %2 إلى %3</translation>
    </message>
    <message>
        <source>--months &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>--months &apos;%1&apos; ليس عددًا صحيحًا من 1 إلى %2</translation>
    </message>
    <message>
        <source>%1 months from %2 would run past %3, the last month there is</source>
        <translation>عدد %1 من الأشهر بدءًا من %2 سيتجاوز %3، وهو آخر شهر متاح</translation>
    </message>
    <message>
        <source>%1 is for month only: drop it</source>
        <translation>%1 خاص بـ month فقط: احذفه</translation>
    </message>
    <message>
        <source>month takes its month as YYYY-MM, not --date: drop --date</source>
        <translation>يأخذ month شهره بصيغة YYYY-MM، لا عبر --date: احذف --date</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE: a PDF is not written to the terminal</source>
        <translation>يحتاج --format pdf إلى --output FILE: لا يُكتب ملف PDF إلى الطرفية</translation>
    </message>
    <message>
        <source>--output is for --format pdf only: the other forms go to standard output</source>
        <translation>--output خاص بـ --format pdf فقط: الصيغ الأخرى تُكتب إلى المخرج القياسي</translation>
    </message>
    <message>
        <source>the PDF could not be drawn: no graphics were started for it</source>
        <translation>تعذر رسم ملف PDF: لم تُشغَّل له أي واجهة رسومية</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos; is not a date written YYYY-MM-DD from %2 to %3</source>
        <translation>--date &apos;%1&apos; ليس تاريخًا مكتوبًا بصيغة YYYY-MM-DD من %2 إلى %3</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is none of: %3</source>
        <translation>%1 &apos;%2&apos; ليس أيًّا من: %3</translation>
    </message>
    <message>
        <source>--hijri-correction &apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>--hijri-correction &apos;%1&apos; ليس عددًا صحيحًا من %2 إلى %3</translation>
    </message>
    <message>
        <source>--imsak &apos;%1&apos; is not a whole number of minutes from %2 to %3</source>
        <translation>--imsak &apos;%1&apos; ليس عددًا صحيحًا من الدقائق من %2 إلى %3</translation>
    </message>
    <message>
        <source>--iqama: &quot;%1&quot; is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. fajr=20,jumuah=13:30.</source>
        <translation>--iqama: «%1» ليس بصيغة prayer=minutes أو prayer=HH:MM (fajr أو dhuhr أو asr أو maghrib أو isha أو jumuah، كل منها مرة واحدة؛ دقائق كاملة من 0 إلى 120، أو وقت من 00:00 إلى 23:59)، مثل fajr=20,jumuah=13:30.</translation>
    </message>
    <message>
        <source>qibla is written as text only: drop --format</source>
        <translation>لا يُكتب qibla إلا نصًّا: احذف --format</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not the name of a locale, such as en_GB or de_DE</source>
        <translation>--locale &apos;%1&apos; ليس اسم إعدادات محلية، مثل en_GB أو de_DE</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; is not written &quot;City, Country&quot;</source>
        <translation>--place &apos;%1&apos; غير مكتوب بصيغة &quot;City, Country&quot;</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches no place in %2</source>
        <translation>--place &apos;%1&apos; لا يطابق أي مكان في %2</translation>
    </message>
    <message>
        <source> (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)</source>
        <translation> (استُبعدت صفوف بهذا الاسم عددها %1: خط العرض أو خط الطول فيها ليس رقمًا صالحًا على الأرض)</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches %2 places in %3; give --city, --lat and --lon of one of them:</source>
        <translation>--place &apos;%1&apos; يطابق %2 من الأماكن في %3؛ حدِّد --city و --lat و --lon لأحدها:</translation>
    </message>
    <message>
        <source>; did you mean: %1</source>
        <translation>؛ هل تقصد: %1</translation>
    </message>
    <message>
        <source>places needs a part of a name, as in: orvanta places london</source>
        <translation>يحتاج places إلى جزء من اسم، مثل: orvanta places london</translation>
    </message>
    <message>
        <source>places &apos;%1&apos; matches no place in %2</source>
        <translation>places &apos;%1&apos; لا يطابق أي مكان في %2</translation>
    </message>
    <message>
        <source>... and %1 more: give more of the name, or &quot;City, Country&quot; to narrow it to a country, or --all to list them all</source>
        <translation>... و %1 غيرها: اكتب جزءًا أطول من الاسم، أو &quot;City, Country&quot; لحصرها في دولة، أو --all لعرضها كلها</translation>
    </message>
    <message>
        <source>places: list every match, not only the first 50.</source>
        <translation>places: عرض كل النتائج المطابقة، لا أول 50 فقط.</translation>
    </message>
    <message>
        <source>places does not use %1: drop it</source>
        <translation>لا يستخدم places الخيار %1: احذفه</translation>
    </message>
    <message>
        <source>--all is for places only: drop it</source>
        <translation>--all خاص بـ places فقط: احذفه</translation>
    </message>
    <message>
        <source>places needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>يحتاج places إلى world.db، وهو غير موجود في مجلد العمل، ولا بجانب البرنامج، ولا في مجلد بياناته (share/orvanta).</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number in the form of --locale, such as 15 or 17.5</source>
        <translation>%1 &apos;%2&apos; ليس رقمًا بصيغة --locale، مثل 15 أو 17.5</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not known; orvanta --list-zones lists the ids this computer knows</source>
        <translation>المنطقة الزمنية «%1» غير معروفة؛ يعرض orvanta --list-zones المعرّفات التي يعرفها هذا الحاسوب</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists the ids)</source>
        <translation>يتطلب «التوقيت الصيفي» منطقة زمنية: حدِّد --zone، مثل Europe/Oslo (يعرض orvanta --list-zones المعرّفات)</translation>
    </message>
    <message>
        <source>Print the time-zone ids that --zone takes, one a line, and exit.</source>
        <translation>يطبع معرّفات المناطق الزمنية التي يقبلها --zone، واحدًا في كل سطر، ثم يخرج.</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); add --summer-time to use them.</source>
        <translation>تُظهر الساعات في %1 التوقيت %2 بتاريخ %3 (%4)؛ أضف --summer-time لاعتماده.</translation>
    </message>
    <message>
        <source>%1 is not used by %2</source>
        <translation>%1 غير مستخدم في %2</translation>
    </message>
    <message>
        <source>%1 is not used by %2 while %3 holds an angle; give %3 &apos;&apos; to use the minutes</source>
        <translation>%1 غير مستخدم في %2 ما دام %3 يحمل زاوية؛ أعطِ %3 القيمة &apos;&apos; لاستخدام الدقائق</translation>
    </message>
    <message>
        <source>there is no display to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>لا توجد شاشة لفتح النوافذ عليها؛ حدِّد أمرًا لطباعة الأوقات هنا، مثل: orvanta report (يعرض orvanta --help الخيارات)</translation>
    </message>
    <message>
        <source>cannot open the display %1 to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>تعذر فتح الشاشة %1 لفتح النوافذ عليها؛ حدِّد أمرًا لطباعة الأوقات هنا، مثل: orvanta report (يعرض orvanta --help الخيارات)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>تعذرت كتابة المخرجات: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>خطأ في الكتابة</translation>
    </message>
    <message>
        <source>--place needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>يحتاج --place إلى world.db، وهو غير موجود في مجلد العمل، ولا بجانب البرنامج، ولا في مجلد بياناته (share/orvanta).</translation>
    </message>
    <message>
        <source>code</source>
        <translation>رمز</translation>
    </message>
    <message>
        <source>The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, fr or ms. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. CSV and JSON keep English names.</source>
        <translation>لغة التعليمات والرسائل والتقرير النصي: en أو ar أو id أو ur أو tr أو bn أو fa أو fr أو ms. الافتراضي: لغة البيئة (LANGUAGE، LC_ALL، LC_MESSAGES، LANG)، وإلا فالإنجليزية. تحتفظ ملفات CSV و JSON بالأسماء الإنجليزية.</translation>
    </message>
    <message>
        <source>The language &apos;%1&apos; is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.</source>
        <translation>اللغة &apos;%1&apos; غير معروفة: استخدم en أو ar أو id أو ur أو tr أو bn أو fa أو fr أو ms.</translation>
    </message>
    <message>
        <source>The digits of the text report and the month&apos;s PDF: own (the language&apos;s, the default) or latin (0-9). CSV and JSON always write 0-9.</source>
        <translation>أرقام التقرير النصي وملف PDF للشهر: own (أرقام اللغة، الافتراضي) أو latin (0-9). تكتب ملفات CSV و JSON الأرقام 0-9 دائمًا.</translation>
    </message>
    <message>
        <source>The clock of the times of the text report and the month&apos;s PDF: 24 (the default) or 12, with the language&apos;s AM and PM. CSV and JSON always write the 24-hour clock.</source>
        <translation>نظام ساعة أوقات التقرير النصي وملف PDF للشهر: 24 (الافتراضي) أو 12، مع ص و م كما تكتبهما اللغة. تكتب ملفات CSV و JSON بنظام 24 ساعة دائمًا.</translation>
    </message>
</context>
<context>
    <name>Geolocation</name>
    <message>
        <source>JSON Error (0)
Unable to read data from JSON!
</source>
        <translation>خطأ JSON (0)
تعذرت قراءة البيانات من JSON!
</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>إظهار بطاقة الموقع</translation>
    </message>
    <message>
        <source>in the file %1, in the section [geolocation], the line %2=%3</source>
        <translation>في الملف %1، في القسم [geolocation]، السطر %2=%3</translation>
    </message>
    <message>
        <source>in the registry key %1, under geolocation, the string value %2 set to %3</source>
        <translation>في مفتاح السجل %1، تحت geolocation، القيمة النصية %2 مضبوطة على %3</translation>
    </message>
    <message>
        <source>Location detection needs an access key for the IP-geolocation service, and none is set.
Put %1, then press &quot;Detect Location&quot; again.</source>
        <translation>يحتاج اكتشاف الموقع إلى مفتاح وصول لخدمة تحديد الموقع الجغرافي عبر IP، ولم يُضبط أي مفتاح.
أضف %1، ثم اضغط «اكتشاف الموقع» مرة أخرى.</translation>
    </message>
    <message>
        <source>Location detection failed: the service refused the request (code %1).
%2</source>
        <translation>فشل اكتشاف الموقع: رفضت الخدمة الطلب (الرمز %1).
%2</translation>
    </message>
    <message>
        <source>
The plan of this access key allows only plain HTTP. To use it, put %1 (the access key then travels unencrypted).</source>
        <translation>
خطة مفتاح الوصول هذا لا تسمح إلا بـ HTTP العادي. لاستخدامه، أضف %1 (وعندها ينتقل مفتاح الوصول دون تشفير).</translation>
    </message>
    <message>
        <source>Location detection failed: the service gave no position for this address.
The settings, the city grid and the location card are unchanged.</source>
        <translation>فشل اكتشاف الموقع: لم تُعطِ الخدمة أي موقع لهذا العنوان.
لم تتغير الإعدادات ولا شبكة المدن ولا بطاقة الموقع.</translation>
    </message>
    <message>
        <source>Location detection failed: %1</source>
        <translation>فشل اكتشاف الموقع: %1</translation>
    </message>
    <message>
        <source>The country flag could not be loaded: %1</source>
        <translation>تعذر تحميل علم الدولة: %1</translation>
    </message>
    <message>
        <source>the service did not answer in time.</source>
        <translation>لم تستجب الخدمة في الوقت المحدد.</translation>
    </message>
    <message>
        <source>the service could not be reached. Check the internet connection.</source>
        <translation>تعذر الوصول إلى الخدمة. تحقق من الاتصال بالإنترنت.</translation>
    </message>
    <message>
        <source>no secure connection to the service could be made.</source>
        <translation>تعذر إنشاء اتصال آمن بالخدمة.</translation>
    </message>
    <message>
        <source>the address, or one that the service redirected to, is not an http or https address.</source>
        <translation>العنوان، أو عنوان أعادت الخدمة التوجيه إليه، ليس عنوان http أو https.</translation>
    </message>
    <message>
        <source>the reply was far larger than expected.</source>
        <translation>كان الرد أكبر بكثير من المتوقع.</translation>
    </message>
    <message>
        <source>the request was cancelled.</source>
        <translation>أُلغي الطلب.</translation>
    </message>
    <message>
        <source>no complete reply came from the service.</source>
        <translation>لم يصل رد كامل من الخدمة.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The reply is larger than %1 bytes</source>
        <translation>الرد أكبر من %1 بايت</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>تم الإلغاء</translation>
    </message>
    <message>
        <source>The HTTP library could not be started</source>
        <translation>تعذر تشغيل مكتبة HTTP</translation>
    </message>
    <message>
        <source>The reply nests deeper than %1 levels</source>
        <translation>عمق التداخل في الرد يتجاوز %1 من المستويات</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; ليست قيمة منطقية صالحة</translation>
    </message>
    <message>
        <source>True</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>False</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(فارغ)</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>جامعة العلوم الإسلامية، كراتشي</translation>
    </message>
    <message>
        <source>Islamic Society of North America (ISNA)</source>
        <translation>الجمعية الإسلامية لأمريكا الشمالية (ISNA)</translation>
    </message>
    <message>
        <source>Muslim World League (MWL)</source>
        <translation>رابطة العالم الإسلامي (MWL)</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah</source>
        <translation>أم القرى، مكة المكرمة</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>الهيئة المصرية العامة للمساحة</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>الكويت</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>إعداد مخصص</translation>
    </message>
    <message>
        <source>Gulf Region</source>
        <translation>منطقة الخليج</translation>
    </message>
    <message>
        <source>Dubai (United Arab Emirates)</source>
        <translation>دبي (الإمارات العربية المتحدة)</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>قطر</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <translation>لجنة رؤية الهلال</translation>
    </message>
    <message>
        <source>Singapore (MUIS)</source>
        <translation>سنغافورة (MUIS)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <translation>ماليزيا (JAKIM)</translation>
    </message>
    <message>
        <source>Indonesia (Kemenag)</source>
        <translation>إندونيسيا (Kemenag)</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <translation>تركيا (Diyanet)</translation>
    </message>
    <message>
        <source>Tehran (Institute of Geophysics)</source>
        <translation>طهران (معهد الجيوفيزياء)</translation>
    </message>
    <message>
        <source>Shia Ithna Ashari (Qum)</source>
        <translation>الشيعة الإثنا عشرية (قم)</translation>
    </message>
    <message>
        <source>France (UOIF, 12 degrees)</source>
        <translation>فرنسا (UOIF، 12 درجة)</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>روسيا</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>تونس</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>الجزائر</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>الأردن</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah (Ramadan: Isha 120 min)</source>
        <translation>أم القرى، مكة المكرمة (رمضان: العشاء 120 دقيقة)</translation>
    </message>
    <message>
        <source>Shafii (standard)</source>
        <translation>الشافعي (الجمهور)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>الحنفي</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>بدون تعديل</translation>
    </message>
    <message>
        <source>Middle Of Night</source>
        <translation>نصف الليل</translation>
    </message>
    <message>
        <source>Seventh Of Night</source>
        <translation>سُبع الليل</translation>
    </message>
    <message>
        <source>Angle/60th Of Night</source>
        <translation>الزاوية/60 من الليل</translation>
    </message>
</context>
<context>
    <name>LocationCard</name>
    <message>
        <source>IP:</source>
        <translation>عنوان IP:</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Country Name:</source>
        <translation>اسم الدولة:</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>اسم الدولة</translation>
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
        <translation>اسم المنطقة:</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>اسم المنطقة</translation>
    </message>
    <message>
        <source>Continent Code:</source>
        <translation>رمز القارة:</translation>
    </message>
    <message>
        <source>Continent Code</source>
        <translation>رمز القارة</translation>
    </message>
    <message>
        <source>City Name:</source>
        <translation>اسم المدينة:</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>اسم المدينة</translation>
    </message>
    <message>
        <source>Continent Name:</source>
        <translation>اسم القارة:</translation>
    </message>
    <message>
        <source>Continent Name</source>
        <translation>اسم القارة</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>الرمز البريدي:</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>الرمز البريدي</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>رمز الدولة:</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>رمز الدولة</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>خط العرض:</translation>
    </message>
    <message>
        <source>Region Code:</source>
        <translation>رمز المنطقة:</translation>
    </message>
    <message>
        <source>Region Code</source>
        <translation>رمز المنطقة</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>خط الطول:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>Geoname ID:</source>
        <translation>معرّف GeoNames:</translation>
    </message>
    <message>
        <source>Geoname ID</source>
        <translation>معرّف GeoNames</translation>
    </message>
    <message>
        <source>Capital:</source>
        <translation>العاصمة:</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>العاصمة</translation>
    </message>
    <message>
        <source>Language Code:</source>
        <translation>رمز اللغة:</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>رمز اللغة</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>اسم اللغة:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>اسم اللغة</translation>
    </message>
    <message>
        <source>Language Native:</source>
        <translation>الاسم الأصلي للغة:</translation>
    </message>
    <message>
        <source>Language Native</source>
        <translation>الاسم الأصلي للغة</translation>
    </message>
    <message>
        <source>Calling Code:</source>
        <translation>مفتاح الاتصال:</translation>
    </message>
    <message>
        <source>Flag Emoji:</source>
        <translation>رمز العلم التعبيري:</translation>
    </message>
    <message>
        <source>Country Flag Emoji</source>
        <translation>الرمز التعبيري لعلم الدولة</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>التوقيت:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Flag Emoji Unicode:</source>
        <translation>يونيكود رمز العلم:</translation>
    </message>
    <message>
        <source>Country Flag Emoji Unicode</source>
        <translation>يونيكود الرمز التعبيري لعلم الدولة</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL</source>
        <translation>البيانات: geonames.org، CC BY 4.0، مع تعديلات؛ timezone-boundary-builder، ODbL</translation>
    </message>
    <message>
        <source>DB Error (0)
Unable to read data from DB!
</source>
        <translation>خطأ في قاعدة البيانات (0)
تعذرت قراءة البيانات من قاعدة البيانات!
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a query ran longer than %1 seconds and was stopped; the file does not look like world.db</source>
        <translation>استغرق استعلام أكثر من %1 ثانية فأُوقف؛ لا يبدو أن الملف هو world.db</translation>
    </message>
    <message>
        <source>a row holds a text longer than %1 bytes; the file does not look like world.db</source>
        <translation>يحتوي صف على نص أطول من %1 بايت؛ لا يبدو أن الملف هو world.db</translation>
    </message>
    <message>
        <source>the rows found hold more than %1 MB of text; the file does not look like world.db</source>
        <translation>تحتوي الصفوف الموجودة على أكثر من %1 ميغابايت من النص؛ لا يبدو أن الملف هو world.db</translation>
    </message>
</context>
<context>
    <name>Prayers</name>
    <message>
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>الغروب</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>العشاء</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Fridays are shaded and bold; a bar before the date marks a day of Ramadan.</source>
        <translation>أيام الجمعة مظللة وبخط عريض؛ والشريط قبل التاريخ يدل على يوم من رمضان.</translation>
    </message>
    <message>
        <source>Made by Orvanta on %1</source>
        <translation>أُعدّ بواسطة Orvanta في %1</translation>
    </message>
    <message>
        <source>Prayer times, %1, %2</source>
        <translation>مواقيت الصلاة، %1، %2</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>cannot write the PDF %1</source>
        <translation>تعذرت كتابة ملف PDF %1</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>يعرض المساعدة مع خيارات Qt الخاصة.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>الخيار &apos;%1&apos; غير معروف.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>خيارات غير معروفة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>تنقص قيمة بعد &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقعة بعد &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>الاستخدام: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>الوسائط:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[الخيارات]</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>عدم الحفظ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>استعادة الافتراضيات</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>إحباط</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>DB Error (0)
Unable to read data from DB, make sure the query is meaningful!
</source>
        <translation>خطأ في قاعدة البيانات (0)
تعذرت قراءة البيانات من قاعدة البيانات، تأكد من أن الاستعلام صحيح!
</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>منتصف الليل</translation>
    </message>
    <message>
        <source>High Lat. method: </source>
        <translation>طريقة خطوط العرض العليا: </translation>
    </message>
    <message>
        <source>Asr method: </source>
        <translation>طريقة العصر: </translation>
    </message>
    <message>
        <source>Calculation method: </source>
        <translation>طريقة الحساب: </translation>
    </message>
    <message>
        <source>Adjustments: %1 minutes</source>
        <translation>التعديلات: %1 (بالدقائق)</translation>
    </message>
    <message>
        <source>Elevation: %1 m</source>
        <translation>الارتفاع: %1 m</translation>
    </message>
    <message>
        <source>Prayer times for date </source>
        <translation>مواقيت الصلاة بتاريخ </translation>
    </message>
    <message>
        <source>Prayer times for dates from </source>
        <translation>مواقيت الصلاة للفترة من </translation>
    </message>
    <message>
        <source> to </source>
        <translation> إلى </translation>
    </message>
    <message>
        <source> using timezone </source>
        <translation> حسب المنطقة الزمنية </translation>
    </message>
    <message>
        <source> and Latitude </source>
        <translation> وخط العرض </translation>
    </message>
    <message>
        <source> and Longitude </source>
        <translation> وخط الطول </translation>
    </message>
    <message>
        <source> for the city of </source>
        <translation> لمدينة </translation>
    </message>
    <message>
        <source> in the country of </source>
        <translation> في دولة </translation>
    </message>
    <message>
        <source>Hijri date: </source>
        <translation>التاريخ الهجري: </translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>هجري</translation>
    </message>
    <message>
        <source>Imsak</source>
        <translation>الإمساك</translation>
    </message>
    <message>
        <source>Iqama</source>
        <translation>إقامة</translation>
    </message>
    <message>
        <source>Length of the night: </source>
        <translation>مدة الليل: </translation>
    </message>
    <message>
        <source>First third of the night ends at: </source>
        <translation>ينتهي الثلث الأول من الليل عند: </translation>
    </message>
    <message>
        <source>Second third of the night ends at: </source>
        <translation>ينتهي الثلث الثاني من الليل عند: </translation>
    </message>
    <message>
        <source>Length of third of the night: </source>
        <translation>مدة ثلث الليل: </translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)</source>
        <translation>N.T = الشفق البحري (الفجر الصادق)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at </source>
        <translation>الفجر الصادق هو وقت صلاة الفجر الفعلي، وليس الشفق الفلكي عند </translation>
    </message>
    <message>
        <source>C.T = Civil Twilight (Al-Isfar) الإسفار</source>
        <translation>C.T = الشفق المدني (الإسفار)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq starts at: </source>
        <translation>يبدأ الفجر الصادق عند: </translation>
    </message>
    <message>
        <source>Al-Isfar starts at: </source>
        <translation>يبدأ الإسفار عند: </translation>
    </message>
    <message>
        <source> and ends at: </source>
        <translation> وينتهي عند: </translation>
    </message>
    <message>
        <source> Sunrise.</source>
        <translation> الشروق.</translation>
    </message>
    <message>
        <source>Dhuha prayer time starts at: </source>
        <translation>يبدأ وقت صلاة الضحى عند: </translation>
    </message>
    <message>
        <source>Date 		</source>
        <translation>تاريخ 		</translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق</source>
        <translation>N.T = الشفق البحري = الفجر الصادق</translation>
    </message>
    <message>
        <source>C.T = Civil Twilight = Al-Isfar الإسفار</source>
        <translation>C.T = الشفق المدني = الإسفار</translation>
    </message>
    <message>
        <source>Latitude %1, Longitude %2</source>
        <translation>خط العرض %1، خط الطول %2</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>المنطقة الزمنية: %1</translation>
    </message>
    <message>
        <source>A timetable can cover at most %1 days and must end by %2.
Please enter a smaller number of days.</source>
        <translation>يمكن أن يغطي الجدول %1 يومًا على الأكثر، ويجب أن ينتهي بحلول %2.
يرجى إدخال عدد أقل من الأيام.</translation>
    </message>
    <message>
        <source>A high-latitude method in the Settings (&quot;Middle Of Night&quot;, &quot;Seventh Of Night&quot; or &quot;Angle/60th Of Night&quot;) fills Fajr, Maghrib and Isha on days that have a sunrise and a sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.</source>
        <translation>تملأ طريقة خطوط العرض العليا في الإعدادات («نصف الليل» أو «سُبع الليل» أو «الزاوية/60 من الليل») الفجرَ والمغربَ والعشاءَ في الأيام التي فيها شروق وغروب. ولا تملأ أي طريقة N.T. (الشمس 12 درجة تحت الأفق) ولا C.T. (6 درجات) ولا منتصف الليل (المحسوب من الغروب و N.T.): فهي تبقى فارغة في الأيام التي لا تنخفض فيها الشمس إلى هذا الحد.</translation>
    </message>
    <message>
        <source>One day of this timetable, %1, has no time in one or more columns: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>يوم واحد من هذا الجدول، %1، ليس له وقت في عمود أو أكثر: عند خط العرض هذا لا تنخفض الشمس تحت الأفق بما يكفي في ذلك اليوم، أو لا تشرق أو لا تغرب.

</translation>
    </message>
    <message>
        <source>This day has no time in one or more rows: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>هذا اليوم ليس له وقت في صف أو أكثر: عند خط العرض هذا لا تنخفض الشمس تحت الأفق بما يكفي في ذلك اليوم، أو لا تشرق أو لا تغرب.

</translation>
    </message>
    <message>
        <source>%1 days of this timetable have no time in one or more columns, the first on %2 and the last on %3: at this latitude the sun does not go far enough below the horizon on those days, or does not rise or set.

</source>
        <translation>%1 من أيام هذا الجدول ليس لها وقت في عمود أو أكثر، أولها في %2 وآخرها في %3: عند خط العرض هذا لا تنخفض الشمس تحت الأفق بما يكفي في تلك الأيام، أو لا تشرق أو لا تغرب.

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Zone Error (0)
Only numbers are accepted!
</source>
        <translation>خطأ في المنطقة الزمنية (0)
تُقبل الأرقام فقط!
</translation>
    </message>
    <message>
        <source>The latitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>خط العرض %1 خارج النطاق: أدخل قيمة من %2 إلى %3.</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>خط الطول %1 خارج النطاق: أدخل قيمة من %2 إلى %3.</translation>
    </message>
    <message>
        <source>The time zone %1 is out of range: enter a value from %2 to %3.</source>
        <translation>المنطقة الزمنية %1 خارج النطاق: أدخل قيمة من %2 إلى %3.</translation>
    </message>
    <message>
        <source>The elevation %1 is out of range: enter a value from %2 to %3.</source>
        <translation>الارتفاع %1 خارج النطاق: أدخل قيمة من %2 إلى %3.</translation>
    </message>
    <message>
        <source>The text in %1 is not a number: enter a value from %2 to %3.</source>
        <translation>النص في %1 ليس رقمًا: أدخل قيمة من %2 إلى %3.</translation>
    </message>
    <message>
        <source>The value %1 in %2 is out of range: enter a value from %3 to %4.</source>
        <translation>القيمة %1 في %2 خارج النطاق: أدخل قيمة من %3 إلى %4.</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>Time-Zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>الارتفاع (m)</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes</source>
        <translation>دقائق الظهر</translation>
    </message>
    <message>
        <source>Maghrib-Minutes</source>
        <translation>دقائق المغرب</translation>
    </message>
    <message>
        <source>Isha-Minutes</source>
        <translation>دقائق العشاء</translation>
    </message>
    <message>
        <source>Fajr-Angle</source>
        <translation>زاوية الفجر</translation>
    </message>
    <message>
        <source>Maghrib-Angle</source>
        <translation>زاوية المغرب</translation>
    </message>
    <message>
        <source>Isha-Angle</source>
        <translation>زاوية العشاء</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); tick Summer Time to use them.</source>
        <translation>تُظهر الساعات في %1 التوقيت %2 بتاريخ %3 (%4)؛ حدِّد «التوقيت الصيفي» لاعتماده.</translation>
    </message>
    <message>
        <source>Fajr 19.5 degrees, Isha 90 minutes after Maghrib</source>
        <translation>الفجر 19.5 درجة، العشاء 90 دقيقة بعد المغرب</translation>
    </message>
    <message>
        <source>Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes</source>
        <translation>الفجر 18.2 درجة، العشاء 18.2 درجة؛ بالدقائق: الشروق -3، الظهر +3، العصر +3، المغرب +3</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 90 minutes after Maghrib</source>
        <translation>الفجر 18 درجة، العشاء 90 دقيقة بعد المغرب</translation>
    </message>
    <message>
        <source>Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 degrees no further than a seventh of the night from sunrise and sunset</source>
        <translation>الفجر والعشاء حسب خط العرض والفصل؛ بالدقائق: الظهر +5، المغرب +3؛ فوق 55 درجة لا يبعدان عن الشروق والغروب أكثر من سُبع الليل</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute</source>
        <translation>الفجر 20 درجة، العشاء 18 درجة؛ الظهر +1 دقيقة</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down</source>
        <translation>الفجر 18 درجة، العشاء 18 درجة؛ الظهر +1 دقيقة؛ تُقرَّب الصلوات إلى الأعلى والشروق إلى الأسفل</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down</source>
        <translation>الفجر 20 درجة، العشاء 18 درجة؛ بالدقائق: الفجر +2، الشروق -2، الظهر +3، العصر +2، المغرب +2، العشاء +2؛ تُقرَّب الصلوات إلى الأعلى والشروق إلى الأسفل</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes</source>
        <translation>الفجر 18 درجة، العشاء 17 درجة؛ بالدقائق: الشروق -7، الظهر +5، العصر +4، المغرب +7</translation>
    </message>
    <message>
        <source>Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>الفجر 17.7 درجة، المغرب 4.5 درجة، العشاء 14 درجة؛ منتصف الليل من الغروب إلى الفجر</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>الفجر 16 درجة، المغرب 4 درجات، العشاء 14 درجة؛ منتصف الليل من الغروب إلى الفجر</translation>
    </message>
    <message>
        <source>Fajr 12 degrees, Isha 12 degrees</source>
        <translation>الفجر 12 درجة، العشاء 12 درجة</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Isha 15 degrees</source>
        <translation>الفجر 16 درجة، العشاء 15 درجة</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees</source>
        <translation>الفجر 18 درجة، العشاء 18 درجة</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees</source>
        <translation>الفجر 18 درجة، العشاء 17 درجة</translation>
    </message>
    <message>
        <source>Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; Sunrise, Sunset and Maghrib at the place&apos;s elevation</source>
        <translation>الفجر 19 درجة، العشاء 17 درجة؛ بالدقائق: الشروق -3، الظهر +5، المغرب +4؛ الشروق والغروب والمغرب حسب ارتفاع المكان</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes</source>
        <translation>الفجر 18 درجة، العشاء 18 درجة؛ المغرب +5 دقائق</translation>
    </message>
    <message>
        <source>Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of Ramadan by the Hijri date (with its correction); Dhuhr +1 minute</source>
        <translation>الفجر 18.5 درجة، العشاء 90 دقيقة بعد المغرب، و120 دقيقة في أيام رمضان حسب التاريخ الهجري (مع تصحيحه)؛ الظهر +1 دقيقة</translation>
    </message>
    <message>
        <source>Qibla %1° from north, %2 km</source>
        <translation>القبلة %1° من الشمال، %2 km</translation>
    </message>
    <message>
        <source>Qibla: this place is the Kaaba itself</source>
        <translation>القبلة: هذا المكان هو الكعبة نفسها</translation>
    </message>
    <message>
        <source>Qibla: any direction, %1 km (the Kaaba&apos;s antipode)</source>
        <translation>القبلة: أي اتجاه، %1 km (النقطة المقابلة للكعبة)</translation>
    </message>
    <message>
        <source>Qibla: south along the meridian of %1, %2 km</source>
        <translation>القبلة: جنوبًا على خط الطول %1، %2 km</translation>
    </message>
    <message>
        <source>Qibla: north along the meridian of %1, %2 km</source>
        <translation>القبلة: شمالًا على خط الطول %1، %2 km</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>التعديلات</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>Minutes added to each time on top of the calculation method&apos;s own, from -59 to 59 (&quot;my mosque calls Isha two minutes later&quot;). N.T., C.T., Sunset and the night keep their astronomical values.</source>
        <translation>دقائق تُضاف إلى كل وقت فوق ما تعطيه طريقة الحساب نفسها، من -59 إلى 59 («مسجدي يؤذن للعشاء بعد دقيقتين»). تحتفظ N.T. و C.T. والغروب والليل بقيمها الفلكية.</translation>
    </message>
    <message>
        <source>Correct Sunrise, Sunset and Maghrib for elevation</source>
        <translation>تصحيح الشروق والغروب والمغرب حسب الارتفاع</translation>
    </message>
    <message>
        <source>Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the place&apos;s elevation, as the &quot;Morocco&quot; method always does. Fajr, Isha and a Maghrib given as an angle stay as they are.</source>
        <translation>يؤخذ الشروق والغروب، والمغرب المحسوب من الغروب، عند الأفق المرئي من ارتفاع المكان، كما تفعل «الطريقة المغربية» دائمًا. ويبقى الفجر والعشاء والمغرب المعطى بزاوية كما هي.</translation>
    </message>
    <message>
        <source>Show Imsak</source>
        <translation>إظهار الإمساك</translation>
    </message>
    <message>
        <source>Minutes before Fajr</source>
        <translation>دقائق قبل الفجر</translation>
    </message>
    <message>
        <source>Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted above: a row of the day&apos;s report and a column of the timetable, before N.T.</source>
        <translation>الإمساك، أي انتهاء وقت السحور، قبل الفجر (بعد تعديله أعلاه) بهذا العدد من الدقائق (0 إلى 30): صف في تقرير اليوم وعمود في الجدول، قبل N.T.</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Prayer Settings</source>
        <translation>إعدادات الصلاة</translation>
    </message>
    <message>
        <source>select prayer time calculation method</source>
        <translation>اختر طريقة حساب أوقات الصلاة</translation>
    </message>
    <message>
        <source>select Juristic method for calculating Asr prayer time</source>
        <translation>اختر الطريقة الفقهية لحساب وقت صلاة العصر</translation>
    </message>
    <message>
        <source>select adjusting method for higher latitude</source>
        <translation>اختر طريقة التعديل لخطوط العرض العليا</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>طريقة الحساب</translation>
    </message>
    <message>
        <source>Asr method</source>
        <translation>طريقة العصر</translation>
    </message>
    <message>
        <source>High latitude method</source>
        <translation>طريقة خطوط العرض العليا</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>الدولة</translation>
    </message>
    <message>
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>خط العرض</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>خط الطول</translation>
    </message>
    <message>
        <source>Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and Maghrib at the horizon seen from there, other methods when More Settings asks them to</source>
        <translation>الارتفاع عن سطح البحر بالأمتار، من -500 إلى 9000: تأخذ «الطريقة المغربية» الشروق والغروب والمغرب عند الأفق المرئي من هناك، وكذلك الطرق الأخرى عندما يُطلب منها ذلك في «إعدادات إضافية»</translation>
    </message>
    <message>
        <source>Detect Location</source>
        <translation>اكتشاف الموقع</translation>
    </message>
    <message>
        <source>Detect location from IP, Requires internet connection.</source>
        <translation>اكتشاف الموقع من عنوان IP، يتطلب اتصالًا بالإنترنت.</translation>
    </message>
    <message>
        <source>Load Location</source>
        <translation>تحميل الموقع</translation>
    </message>
    <message>
        <source>Load coordinates of selected city</source>
        <translation>تحميل إحداثيات المدينة المحددة</translation>
    </message>
    <message>
        <source>Round Time Zone</source>
        <translation>تقريب المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>التوقيت الصيفي</translation>
    </message>
    <message>
        <source>Take each date&apos;s clock offset, summer time included, from the place&apos;s time zone</source>
        <translation>أخذ فرق التوقيت لكل تاريخ، بما فيه التوقيت الصيفي، من المنطقة الزمنية للمكان</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>The place&apos;s time zone (for example Europe/Oslo), used by Summer Time</source>
        <translation>المنطقة الزمنية للمكان (مثل Europe/Oslo)، يستخدمها «التوقيت الصيفي»</translation>
    </message>
    <message>
        <source>Remember Settings</source>
        <translation>تذكر الإعدادات</translation>
    </message>
    <message>
        <source>Start with these settings next time</source>
        <translation>البدء بهذه الإعدادات في المرة القادمة</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <translation>إظهار في علبة النظام</translation>
    </message>
    <message>
        <source>Keep Orvanta in the system tray and announce each prayer</source>
        <translation>إبقاء Orvanta في علبة النظام والتنبيه عند كل صلاة</translation>
    </message>
    <message>
        <source>More Settings...</source>
        <translation>إعدادات إضافية...</translation>
    </message>
    <message>
        <source>Adjustments of the times, the Hijri date and sounds</source>
        <translation>تعديلات الأوقات والتاريخ الهجري والأصوات</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>إعدادات إضافية</translation>
    </message>
    <message>
        <source>Calculate Time Zone using manually entered Longitude.</source>
        <translation>حساب المنطقة الزمنية من خط الطول المُدخل يدويًا.</translation>
    </message>
    <message>
        <source>Time zone from longitude</source>
        <translation>المنطقة الزمنية من خط الطول</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>إظهار بطاقة الموقع</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>الأماكن</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>No country selected!</source>
        <translation>لم تُحدَّد أي دولة!</translation>
    </message>
    <message>
        <source>DB Login</source>
        <translation>قاعدة البيانات</translation>
    </message>
    <message>
        <source>The city database world.db is neither in the working folder, nor beside the program, nor in its data folder. Choose the database file to use until the program ends.</source>
        <translation>قاعدة بيانات المدن world.db غير موجودة في مجلد العمل، ولا بجانب البرنامج، ولا في مجلد بياناته. اختر ملف قاعدة البيانات لاستخدامه حتى إغلاق البرنامج.</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>&amp;ملف قاعدة البيانات:</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>ملف قاعدة البيانات</translation>
    </message>
    <message>
        <source>Asking the location service where this computer is...</source>
        <translation>جارٍ سؤال خدمة تحديد الموقع عن مكان هذا الحاسوب...</translation>
    </message>
    <message>
        <source>Location detection in progress</source>
        <translation>جارٍ اكتشاف الموقع</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>استعراض...</translation>
    </message>
    <message>
        <source>Browse for the database file</source>
        <translation>استعراض ملف قاعدة البيانات</translation>
    </message>
    <message>
        <source>Choose the city database</source>
        <translation>اختر قاعدة بيانات المدن</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>قواعد بيانات SQLite (*.db *.sqlite *.sqlite3);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Hijri Date</source>
        <translation>التاريخ الهجري</translation>
    </message>
    <message>
        <source>Show Hijri Date</source>
        <translation>إظهار التاريخ الهجري</translation>
    </message>
    <message>
        <source>Name the Hijri date (Umm al-Qura) in the report&apos;s title, a timetable&apos;s Hijri column and the tray</source>
        <translation>ذكر التاريخ الهجري (أم القرى) في عنوان التقرير، وفي العمود الهجري للجدول، وفي علبة النظام</translation>
    </message>
    <message>
        <source>Hijri Date Correction</source>
        <translation>تصحيح التاريخ الهجري</translation>
    </message>
    <message>
        <source>Days added to the Umm al-Qura date, where the month begins by sighting the moon</source>
        <translation>أيام تُضاف إلى تاريخ أم القرى، حيث يبدأ الشهر برؤية الهلال</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>اليوم: %1</translation>
    </message>
    <message>
        <source>Congregation</source>
        <translation>الإقامة</translation>
    </message>
    <message>
        <source>Show Congregation Times</source>
        <translation>إظهار أوقات الإقامة</translation>
    </message>
    <message>
        <source>A timetable, its saved and printed forms and the data files show each prayer&apos;s congregation (iqama) after its time</source>
        <translation>يعرض الجدول ونسخه المحفوظة والمطبوعة وملفات البيانات إقامةَ كل صلاة بعد وقتها</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>الفجر</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>الظهر</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>العصر</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>المغرب</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>العشاء</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>minutes after the call</source>
        <translation>دقيقة بعد الأذان</translation>
    </message>
    <message>
        <source>at</source>
        <translation>عند</translation>
    </message>
    <message>
        <source>%1: minutes</source>
        <translation>%1: الدقائق</translation>
    </message>
    <message>
        <source>%1: minutes after the call</source>
        <translation>%1: دقائق بعد الأذان</translation>
    </message>
    <message>
        <source>%1: at a fixed time</source>
        <translation>%1: في وقت ثابت</translation>
    </message>
    <message>
        <source>%1: fixed time</source>
        <translation>%1: الوقت الثابت</translation>
    </message>
    <message>
        <source>A fixed time earlier than the call is shown as the call&apos;s own time: no congregation starts before its prayer&apos;s time. Jumu&apos;ah is Friday&apos;s Dhuhr.</source>
        <translation>الوقت الثابت الأبكر من الأذان يُعرض بوقت الأذان نفسه: لا تبدأ إقامة قبل دخول وقت صلاتها. الجمعة هي ظهر يوم الجمعة.</translation>
    </message>
    <message>
        <source>Remind minutes before the congregation (0 = off):</source>
        <translation>دقائق التذكير قبل الإقامة (0 = إيقاف):</translation>
    </message>
    <message>
        <source>A notification from the tray this many minutes before each congregation, while Show Congregation Times is ticked</source>
        <translation>إشعار من علبة النظام قبل كل إقامة بهذا العدد من الدقائق، ما دام «إظهار أوقات الإقامة» محددًا</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes:</source>
        <translation>دقائق الظهر:</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for calculating Dhuhr prayer time</source>
        <translation>الدقائق بعد منتصف النهار (الزوال) لحساب وقت صلاة الظهر</translation>
    </message>
    <message>
        <source>Maghrib-Minutes:</source>
        <translation>دقائق المغرب:</translation>
    </message>
    <message>
        <source>minutes after sunset for calculating Maghrib prayer time</source>
        <translation>الدقائق بعد الغروب لحساب وقت صلاة المغرب</translation>
    </message>
    <message>
        <source>Isha-Minutes:</source>
        <translation>دقائق العشاء:</translation>
    </message>
    <message>
        <source>minutes after Maghrib for calculating Isha prayer time</source>
        <translation>الدقائق بعد المغرب لحساب وقت صلاة العشاء</translation>
    </message>
    <message>
        <source>Fajr-Angle:</source>
        <translation>زاوية الفجر:</translation>
    </message>
    <message>
        <source>angle for calculating Fajr prayer time</source>
        <translation>الزاوية لحساب وقت صلاة الفجر</translation>
    </message>
    <message>
        <source>Maghrib-Angle:</source>
        <translation>زاوية المغرب:</translation>
    </message>
    <message>
        <source>angle for calculating Maghrib prayer time</source>
        <translation>الزاوية لحساب وقت صلاة المغرب</translation>
    </message>
    <message>
        <source>Isha-Angle:</source>
        <translation>زاوية العشاء:</translation>
    </message>
    <message>
        <source>angle for calculating Isha prayer time</source>
        <translation>الزاوية لحساب وقت صلاة العشاء</translation>
    </message>
    <message>
        <source>Time-Zone:</source>
        <translation>المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Elevation (m):</source>
        <translation>الارتفاع (m):</translation>
    </message>
    <message>
        <source> min</source>
        <translation> د</translation>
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
        <translation>إظهار Orvanta</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>الشهر...</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Orvanta tray menu</source>
        <translation>قائمة Orvanta في علبة النظام</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <source>Orvanta cannot play the sound</source>
        <translation>لا يستطيع Orvanta تشغيل الصوت</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read (%2). The built-in chime plays instead; choose another file on the Sound page of More Settings.</source>
        <translation>تعذرت قراءة ملف الصوت «%1» (%2). سيُشغَّل الرنين المدمج بدلًا منه؛ اختر ملفًا آخر في صفحة «الصوت» من «إعدادات إضافية».</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>it is not readable</source>
        <translation>غير قابل للقراءة</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played (%2). The built-in chime plays instead; choose a file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.</source>
        <translation>تعذر تشغيل ملف الصوت «%1» (%2). سيُشغَّل الرنين المدمج بدلًا منه؛ اختر ملفًا بصيغة أخرى (Ogg أو Opus أو MP3 أو WAV) في صفحة «الصوت» من «إعدادات إضافية».</translation>
    </message>
    <message>
        <source>the player did not start in 5 seconds</source>
        <translation>لم يبدأ المشغّل خلال 5 ثوانٍ</translation>
    </message>
    <message>
        <source>it gave no sound in 5 seconds</source>
        <translation>لم يُصدر أي صوت خلال 5 ثوانٍ</translation>
    </message>
    <message>
        <source>No audio output was found, so the prayer sound is not heard. Connect speakers or headphones, or start the sound server, then try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>لم يُعثر على مخرج صوتي، لذا لن يُسمع صوت الصلاة. وصِّل مكبرات صوت أو سماعات، أو شغّل خادم الصوت، ثم جرّب «معاينة» في صفحة «الصوت» من «إعدادات إضافية». تستمر الإشعارات في الظهور.</translation>
    </message>
    <message>
        <source>The sound could not be played (%1). Check the computer&apos;s sound settings and try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>تعذر تشغيل الصوت (%1). تحقق من إعدادات الصوت في الحاسوب وجرّب «معاينة» في صفحة «الصوت» من «إعدادات إضافية». تستمر الإشعارات في الظهور.</translation>
    </message>
    <message>
        <source>the audio device cannot be opened</source>
        <translation>تعذر فتح جهاز الصوت</translation>
    </message>
    <message>
        <source>the audio output failed</source>
        <translation>فشل إخراج الصوت</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>These settings act only while &quot;Show in Tray&quot; is ticked in the settings window.</source>
        <translation>لا تعمل هذه الإعدادات إلا عندما يكون «إظهار في علبة النظام» محددًا في نافذة الإعدادات.</translation>
    </message>
    <message>
        <source>Play a sound at prayer times</source>
        <translation>تشغيل صوت عند أوقات الصلاة</translation>
    </message>
    <message>
        <source>Sound at:</source>
        <translation>الصوت عند:</translation>
    </message>
    <message>
        <source>Fajr sound:</source>
        <translation>صوت الفجر:</translation>
    </message>
    <message>
        <source>Other prayers:</source>
        <translation>الصلوات الأخرى:</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>الرنين المدمج</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>اختيار...</translation>
    </message>
    <message>
        <source>Use Chime</source>
        <translation>استخدام الرنين</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>اختر صوتًا</translation>
    </message>
    <message>
        <source>Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)</source>
        <translation>ملفات صوتية (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>مستوى الصوت:</translation>
    </message>
    <message>
        <source>Remind minutes before (0 = off):</source>
        <translation>دقائق التذكير المسبق (0 = إيقاف):</translation>
    </message>
    <message>
        <source>Short tone with reminders</source>
        <translation>نغمة قصيرة مع التذكيرات</translation>
    </message>
    <message>
        <source>Remind minutes before sunrise (0 = off):</source>
        <translation>دقائق التذكير قبل الشروق (0 = إيقاف):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Suhur ends (0 = off):</source>
        <translation>في رمضان، دقائق التذكير قبل انتهاء السحور (0 = إيقاف):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Iftar (0 = off):</source>
        <translation>في رمضان، دقائق التذكير قبل الإفطار (0 = إيقاف):</translation>
    </message>
    <message>
        <source>Call Friday&apos;s Dhuhr Jumu&apos;ah</source>
        <translation>تسمية ظهر يوم الجمعة «الجمعة»</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>جارٍ تشغيل %1</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>بعد %1</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>في المقدمة دائمًا</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>المكان</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <translation>التاريخ الهجري</translation>
    </message>
    <message>
        <source>Current prayer</source>
        <translation>الصلاة الحالية</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>الصلاة التالية</translation>
    </message>
    <message>
        <source>Time left to the next prayer</source>
        <translation>الوقت المتبقي للصلاة التالية</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>رمضان</translation>
    </message>
    <message>
        <source>%1 %2, passed</source>
        <translation>%1 %2، انقضى وقتها</translation>
    </message>
    <message>
        <source>%1 %2, now</source>
        <translation>%1 %2، الآن</translation>
    </message>
    <message>
        <source>%1 iqama %2</source>
        <translation>إقامة %1 %2</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Prayer Times</source>
        <translation>مواقيت الصلاة</translation>
    </message>
    <message>
        <source>Calculate this many days</source>
        <translation>عدد الأيام المراد حسابها</translation>
    </message>
    <message>
        <source>Calculate this many days.</source>
        <translation>عدد الأيام المراد حسابها.</translation>
    </message>
    <message>
        <source>Calculate Prayer Times</source>
        <translation>حساب مواقيت الصلاة</translation>
    </message>
    <message>
        <source>Calculate prayer times using given date and number of days.</source>
        <translation>حساب مواقيت الصلاة باستخدام التاريخ المعطى وعدد الأيام.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Show settings.</source>
        <translation>إظهار الإعدادات.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Show the time left to the next prayer and today&apos;s times.</source>
        <translation>إظهار الوقت المتبقي للصلاة التالية ومواقيت اليوم.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Prayer times report</source>
        <translation>تقرير مواقيت الصلاة</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>حفظ باسم...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>طباعة...</translation>
    </message>
    <message>
        <source>Save Prayer Times</source>
        <translation>حفظ مواقيت الصلاة</translation>
    </message>
    <message>
        <source>Text as shown, tab-separated (*.txt)</source>
        <translation>النص كما يظهر، مفصول بعلامات جدولة (*.txt)</translation>
    </message>
    <message>
        <source>CSV files, one row a day (*.csv)</source>
        <translation>ملفات CSV، صف لكل يوم (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>تعذر حفظ %1:
%2</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation>مواقيت الصلاة</translation>
    </message>
    <message>
        <source>Could not print to %1:
%2</source>
        <translation>تعذرت الطباعة إلى %1:
%2</translation>
    </message>
    <message>
        <source>the printer did not accept the document</source>
        <translation>لم تقبل الطابعة المستند</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>الصفحة %1 من %2</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>الشهر...</translation>
    </message>
    <message>
        <source>Show the prayer times of a whole month.</source>
        <translation>إظهار مواقيت الصلاة لشهر كامل.</translation>
    </message>
    <message>
        <source>Prayer Times: %1</source>
        <translation>مواقيت الصلاة: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>السابق</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>حفظ بصيغة PDF...</translation>
    </message>
    <message>
        <source>Prayer times of the month</source>
        <translation>مواقيت الصلاة للشهر</translation>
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
        <translation>لا يوجد وقت</translation>
    </message>
    <message>
        <source>The month cannot be computed with these settings:
%1</source>
        <translation>لا يمكن حساب الشهر بهذه الإعدادات:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Month as PDF</source>
        <translation>حفظ الشهر بصيغة PDF</translation>
    </message>
    <message>
        <source>Location Card</source>
        <translation>بطاقة الموقع</translation>
    </message>
    <message>
        <source>Is it in Europe?</source>
        <translation>هل هو في أوروبا؟</translation>
    </message>
    <message>
        <source>Country Flag</source>
        <translation>علم الدولة</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvanta developers</source>
        <translation>حقوق النشر (C) 2026 مطورو Orvanta</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>هذا البرنامج مجاني.</translation>
    </message>
    <message>
        <source>You may use and share it freely</source>
        <translation>يمكنك استخدامه ومشاركته بحرية</translation>
    </message>
    <message>
        <source>for any non-commercial purpose.</source>
        <translation>لأي غرض غير تجاري.</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>جميع الحقوق محفوظة.</translation>
    </message>
    <message>
        <source>----------------------------------------</source>
        <translation>----------------------------------------</translation>
    </message>
    <message>
        <source>The authors accept no responsibility</source>
        <translation>لا يتحمل المؤلفون أي مسؤولية</translation>
    </message>
    <message>
        <source>for any damage arising from its use</source>
        <translation>عن أي ضرر ينشأ عن استخدامه</translation>
    </message>
    <message>
        <source>and give no warranty of any kind,</source>
        <translation>ولا يقدمون أي ضمان من أي نوع،</translation>
    </message>
    <message>
        <source>express or implied.</source>
        <translation>صريحًا كان أو ضمنيًا.</translation>
    </message>
    <message>
        <source>You use this program</source>
        <translation>أنت تستخدم هذا البرنامج</translation>
    </message>
    <message>
        <source>entirely at your own risk.</source>
        <translation>على مسؤوليتك الخاصة بالكامل.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>أيقونة البرنامج</translation>
    </message>
    <message>
        <source>Orvanta logo</source>
        <translation>شعار Orvanta</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>إخلاء المسؤولية</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>حدث خطأ غير متوقع.</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
Check that the file can be written and is not damaged; the next start uses the values it can read there.</source>
        <translation>تعذر حفظ الإعدادات في %1.
تحقق من أن الملف قابل للكتابة وغير تالف؛ سيستخدم التشغيل القادم القيم التي يمكن قراءتها منه.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source>Start Orvanta at login, in the tray</source>
        <translation>تشغيل Orvanta عند تسجيل الدخول، في علبة النظام</translation>
    </message>
    <message>
        <source>Writes an entry in your autostart folder that starts Orvanta in the tray, without the About box or the main window; unticked, the entry is removed.</source>
        <translation>يكتب إدخالًا في مجلد التشغيل التلقائي يشغّل Orvanta في علبة النظام، دون نافذة «حول» أو النافذة الرئيسية؛ وعند إلغاء التحديد يُحذف الإدخال.</translation>
    </message>
    <message>
        <source>The login entry %1 could not be written: %2</source>
        <translation>تعذرت كتابة إدخال تسجيل الدخول %1: %2</translation>
    </message>
    <message>
        <source>The login entry %1 could not be removed.</source>
        <translation>تعذر حذف إدخال تسجيل الدخول %1.</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>تعذر إنشاء مجلده</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>Applies at once to every window, the report, the tray and printed pages. Saved CSV and JSON files keep English names.</source>
        <translation>تُطبَّق فورًا على كل النوافذ والتقرير وعلبة النظام والصفحات المطبوعة. تحتفظ ملفات CSV و JSON المحفوظة بالأسماء الإنجليزية.</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>الأرقام:</translation>
    </message>
    <message>
        <source>The language&apos;s own</source>
        <translation>أرقام اللغة</translation>
    </message>
    <message>
        <source>Latin (0-9)</source>
        <translation>لاتينية (0-9)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>الساعة:</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>24 ساعة</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>12 ساعة</translation>
    </message>
</context>
</TS>
