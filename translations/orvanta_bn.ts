<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn">
<context>
    <name>Alerts</name>
    <message>
        <source>Next: %1 %2, in %3</source>
        <translation>পরবর্তী: %1 %2, আর %3 বাকি</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ঘণ্টা %2 মিনিট</translation>
    </message>
    <message>
        <source>%1 h</source>
        <translation>%1 ঘণ্টা</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 মিনিট</translation>
    </message>
    <message>
        <source>No prayer time in the coming day</source>
        <translation>আগামী এক দিনে কোনো নামাজের সময় নেই</translation>
    </message>
    <message>
        <source>The prayer times cannot be computed with the current settings.
%1</source>
        <translation>বর্তমান সেটিংস দিয়ে নামাজের সময় হিসাব করা যাচ্ছে না।
%1</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>জুমা</translation>
    </message>
    <message numerus="yes">
        <source>%1 in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 %2 মিনিট পর (%3)</numerusform>
            <numerusform>%1 %2 মিনিট পর (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 in 1 minute (%2)</source>
        <translation>%1 1 মিনিট পর (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%1 congregation in %2 minutes (%3)</source>
        <translation>
            <numerusform>%1 জামাত %2 মিনিট পর (%3)</numerusform>
            <numerusform>%1 জামাত %2 মিনিট পর (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 congregation in 1 minute (%2)</source>
        <translation>%1 জামাত 1 মিনিট পর (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Sunrise in %1 minutes: Fajr time ends</source>
        <translation>
            <numerusform>%1 মিনিট পর সূর্যোদয়: ফজরের সময় শেষ হচ্ছে</numerusform>
            <numerusform>%1 মিনিট পর সূর্যোদয়: ফজরের সময় শেষ হচ্ছে</numerusform>
        </translation>
    </message>
    <message>
        <source>Sunrise in 1 minute: Fajr time ends</source>
        <translation>1 মিনিট পর সূর্যোদয়: ফজরের সময় শেষ হচ্ছে</translation>
    </message>
    <message numerus="yes">
        <source>Suhur ends in %1 minutes (%2)</source>
        <translation>
            <numerusform>%1 মিনিট পর সাহরির সময় শেষ (%2)</numerusform>
            <numerusform>%1 মিনিট পর সাহরির সময় শেষ (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Suhur ends in 1 minute (%1)</source>
        <translation>1 মিনিট পর সাহরির সময় শেষ (%1)</translation>
    </message>
    <message numerus="yes">
        <source>Iftar in %1 minutes (%2)</source>
        <translation>
            <numerusform>%1 মিনিট পর ইফতার (%2)</numerusform>
            <numerusform>%1 মিনিট পর ইফতার (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Iftar in 1 minute (%1)</source>
        <translation>1 মিনিট পর ইফতার (%1)</translation>
    </message>
    <message>
        <source>Suhur ends in %1</source>
        <translation>সাহরি শেষ হতে %1 বাকি</translation>
    </message>
    <message>
        <source>Iftar in %1</source>
        <translation>ইফতারের %1 বাকি</translation>
    </message>
    <message>
        <source>Now: %1</source>
        <translation>এখন: %1</translation>
    </message>
    <message>
        <source>Now: after sunrise</source>
        <translation>এখন: সূর্যোদয়ের পর</translation>
    </message>
    <message>
        <source>Now: no prayer time</source>
        <translation>এখন: কোনো নামাজের সময় নয়</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>পরবর্তী: %1 %2</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>The time zone &quot;%1&quot; is not known. Choose one from the list.</source>
        <translation>সময় অঞ্চল “%1” পরিচিত নয়। তালিকা থেকে একটি বেছে নিন।</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone. Choose one from the list.</source>
        <translation>“গ্রীষ্মকালীন সময়”-এর জন্য একটি সময় অঞ্চল দরকার। তালিকা থেকে একটি বেছে নিন।</translation>
    </message>
    <message>
        <source>Muharram</source>
        <translation>মহররম</translation>
    </message>
    <message>
        <source>Safar</source>
        <translation>সফর</translation>
    </message>
    <message>
        <source>Rabi al-Awwal</source>
        <translation>রবিউল আউয়াল</translation>
    </message>
    <message>
        <source>Rabi al-Thani</source>
        <translation>রবিউস সানি</translation>
    </message>
    <message>
        <source>Jumada al-Ula</source>
        <translation>জমাদিউল আউয়াল</translation>
    </message>
    <message>
        <source>Jumada al-Akhirah</source>
        <translation>জমাদিউস সানি</translation>
    </message>
    <message>
        <source>Rajab</source>
        <translation>রজব</translation>
    </message>
    <message>
        <source>Shaban</source>
        <translation>শাবান</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>রমজান</translation>
    </message>
    <message>
        <source>Shawwal</source>
        <translation>শাওয়াল</translation>
    </message>
    <message>
        <source>Dhu al-Qadah</source>
        <translation>জিলকদ</translation>
    </message>
    <message>
        <source>Dhu al-Hijjah</source>
        <translation>জিলহজ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Prayer times without the windows. &quot;orvanta report&quot; prints the single-day report and &quot;orvanta timetable N&quot; a timetable of N days, each exactly as the main window shows it for the same settings; &quot;orvanta month YYYY-MM&quot; the timetable of a month, also as a PDF to pin up; &quot;orvanta qibla&quot; the direction of the Kaaba from the place. Every option holds the text its control in the settings window would hold, and starts from that control&apos;s start value. Numbers are read in the number form of --locale. Without arguments, orvanta opens its windows.

Exit status: 0 done; 1 a message of the program on standard error (what was printed before it stays printed); 2 a wrong option or value, with nothing printed.</source>
        <translation>উইন্ডো ছাড়াই নামাজের সময়। &quot;orvanta report&quot; এক দিনের প্রতিবেদন এবং &quot;orvanta timetable N&quot; N দিনের সময়সূচি প্রিন্ট করে, প্রতিটি ঠিক যেমন একই সেটিংসে মূল উইন্ডো দেখায়; &quot;orvanta month YYYY-MM&quot; একটি মাসের সময়সূচি, টাঙিয়ে রাখার জন্য PDF হিসেবেও; &quot;orvanta qibla&quot; স্থানটি থেকে কাবার দিক। প্রতিটি অপশন সেই লেখাই নেয়, যা সেটিংস উইন্ডোতে তার সংশ্লিষ্ট ঘরে থাকত, এবং সেই ঘরের শুরুর মান থেকেই শুরু হয়। সংখ্যা --locale-এর সংখ্যা-রূপে পড়া হয়। কোনো আর্গুমেন্ট না দিলে orvanta তার উইন্ডোগুলো খোলে।

প্রস্থান অবস্থা: 0 সম্পন্ন; 1 স্ট্যান্ডার্ড এররে প্রোগ্রামের একটি বার্তা (এর আগে যা প্রিন্ট হয়েছে তা থেকে যায়); 2 ভুল অপশন বা মান, কিছুই প্রিন্ট হয়নি।</translation>
    </message>
    <message>
        <source>command</source>
        <translation>কমান্ড</translation>
    </message>
    <message>
        <source>report: the single-day report. timetable N: N days from --date. places TEXT: the places of world.db whose city holds TEXT (&quot;City, Country&quot; also narrows the country), one a line, as --place takes them, the first 50 unless --all is given. month YYYY-MM: the days of that month (and of the next ones with --months) as a timetable of those days writes them, or with --format pdf a page a month. qibla: the Qibla&apos;s bearing and distance from the place.</source>
        <translation>report: এক দিনের প্রতিবেদন। timetable N: --date থেকে N দিন। places TEXT: world.db-এর যেসব স্থানের শহরের নামে TEXT আছে (&quot;শহর, দেশ&quot; দিলে দেশও সীমিত হয়), প্রতি লাইনে একটি, --place যেভাবে নেয় সেভাবে; --all না দিলে প্রথম 50টি। month YYYY-MM: সেই মাসের দিনগুলো (এবং --months দিলে পরের মাসগুলোরও), ঠিক যেভাবে সেই দিনগুলোর সময়সূচি লেখে, অথবা --format pdf দিলে প্রতি মাসে এক পৃষ্ঠা। qibla: স্থানটি থেকে কিবলার দিক (বিয়ারিং) ও দূরত্ব।</translation>
    </message>
    <message>
        <source>report|timetable N|month YYYY-MM|places TEXT|qibla</source>
        <translation>report|timetable N|month YYYY-MM|places TEXT|qibla</translation>
    </message>
    <message>
        <source>The date of the report or the first day of the timetable. Default: today.</source>
        <translation>প্রতিবেদনের তারিখ বা সময়সূচির প্রথম দিন। ডিফল্ট: আজ।</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>number</source>
        <translation>সংখ্যা</translation>
    </message>
    <message>
        <source>Latitude in degrees, north positive (Latitude). Default: 29.0825.</source>
        <translation>ডিগ্রিতে অক্ষাংশ, উত্তর ধনাত্মক (অক্ষাংশ)। ডিফল্ট: 29.0825।</translation>
    </message>
    <message>
        <source>Longitude in degrees, east positive (Longitude). Default: 48.130278.</source>
        <translation>ডিগ্রিতে দ্রাঘিমাংশ, পূর্ব ধনাত্মক (দ্রাঘিমাংশ)। ডিফল্ট: 48.130278।</translation>
    </message>
    <message>
        <source>Elevation of the place in metres, -500 to 9000 (Elevation (m)); the &quot;Morocco&quot; method takes Sunrise, Sunset and Maghrib at the horizon seen from it. Default: 0, or with --place the place&apos;s elevation.</source>
        <translation>স্থানটির উচ্চতা মিটারে, -500 থেকে 9000 (উচ্চতা (m)); “মরক্কো” পদ্ধতি সেখান থেকে দেখা দিগন্তে সূর্যোদয়, সূর্যাস্ত ও মাগরিব ধরে। ডিফল্ট: 0, অথবা --place দিলে স্থানটির উচ্চতা।</translation>
    </message>
    <message>
        <source>Tick &quot;Correct Sunrise, Sunset and Maghrib for elevation&quot;: every method takes them at the horizon seen from --elevation.</source>
        <translation>“উচ্চতা অনুযায়ী সূর্যোদয়, সূর্যাস্ত ও মাগরিব সংশোধন”-এ টিক দেয়: প্রতিটি পদ্ধতি এগুলো --elevation থেকে দেখা দিগন্তে ধরে।</translation>
    </message>
    <message>
        <source>Time zone in hours east of UTC (Time-Zone). Default: 3.0, or with --place the time zone from the place&apos;s longitude.</source>
        <translation>UTC-র পূর্বে ঘণ্টার হিসাবে সময় অঞ্চল (সময় অঞ্চল)। ডিফল্ট: 3.0, অথবা --place দিলে স্থানটির দ্রাঘিমাংশ থেকে পাওয়া সময় অঞ্চল।</translation>
    </message>
    <message>
        <source>method</source>
        <translation>method</translation>
    </message>
    <message>
        <source>Calculation method: karachi, isna, mwl, makkah (Umm al-Qura), egypt, kuwait or custom (the six parameter options); an authority&apos;s: gulf (Gulf Region), dubai, qatar, moonsighting (Moonsighting Committee), singapore (MUIS), jakim (Malaysia), kemenag (Indonesia), diyanet (Turkey), tehran (Institute of Geophysics), jafari (Shia Ithna Ashari, Qum), uoif (France), russia, tunisia, algeria, morocco or jordan; makkah-ramadan (Umm al-Qura with Isha 120 minutes in Ramadan, by the Hijri date and --hijri-correction); or an item of the settings window&apos;s list. Default: kuwait.</source>
        <translation>হিসাব পদ্ধতি: karachi, isna, mwl, makkah (উম্মুল কুরা), egypt, kuwait অথবা custom (ছয়টি প্যারামিটার অপশন); কোনো কর্তৃপক্ষের পদ্ধতি: gulf (উপসাগরীয় অঞ্চল), dubai, qatar, moonsighting (মুনসাইটিং কমিটি), singapore (MUIS), jakim (মালয়েশিয়া), kemenag (ইন্দোনেশিয়া), diyanet (তুরস্ক), tehran (ভূপদার্থবিজ্ঞান ইনস্টিটিউট), jafari (শিয়া ইসনা আশারি, কোম), uoif (ফ্রান্স), russia, tunisia, algeria, morocco অথবা jordan; makkah-ramadan (রমজানে এশা 120 মিনিট ধরে উম্মুল কুরা, হিজরি তারিখ ও --hijri-correction অনুযায়ী); অথবা সেটিংস উইন্ডোর তালিকার কোনো আইটেম। ডিফল্ট: kuwait।</translation>
    </message>
    <message>
        <source>time=minutes,...</source>
        <translation>time=minutes,...</translation>
    </message>
    <message>
        <source>Whole minutes added to times on top of the method&apos;s, from -59 to 59: fajr, sunrise, dhuhr, asr, maghrib and isha, e.g. fajr=2,isha=-1. Default: none.</source>
        <translation>পদ্ধতির সময়ের ওপর যোগ করা পূর্ণ মিনিট, -59 থেকে 59: fajr, sunrise, dhuhr, asr, maghrib ও isha, যেমন fajr=2,isha=-1। ডিফল্ট: কিছু না।</translation>
    </message>
    <message>
        <source>--adjust: &quot;%1&quot; is not a list of time=minutes (fajr, sunrise, dhuhr, asr, maghrib, isha; each once; whole minutes from -59 to 59), e.g. fajr=2,isha=-1.</source>
        <translation>--adjust: “%1” time=minutes-এর কোনো তালিকা নয় (fajr, sunrise, dhuhr, asr, maghrib, isha; প্রতিটি একবার; -59 থেকে 59 পর্যন্ত পূর্ণ মিনিট), যেমন fajr=2,isha=-1।</translation>
    </message>
    <message>
        <source>rule</source>
        <translation>নিয়ম</translation>
    </message>
    <message>
        <source>Juristic method for Asr: shafii (Shafii (standard)) or hanafi. Default: shafii.</source>
        <translation>আসরের ফিকহি পদ্ধতি: shafii (শাফেয়ি (সাধারণ)) অথবা hanafi। ডিফল্ট: shafii।</translation>
    </message>
    <message>
        <source>Adjusting method for higher latitude: none (No adjustment), midnight (Middle Of Night), seventh (Seventh Of Night) or angle (Angle/60th Of Night). Default: none.</source>
        <translation>উচ্চ অক্ষাংশের সমন্বয় পদ্ধতি: none (কোনো সমন্বয় নয়), midnight (রাতের মধ্যভাগ), seventh (রাতের এক-সপ্তমাংশ) অথবা angle (রাতের কোণ/60 অংশ)। ডিফল্ট: none।</translation>
    </message>
    <message>
        <source>The city named in the title. Default: Al-Fahaheel.</source>
        <translation>শিরোনামে উল্লিখিত শহর। ডিফল্ট: আল-ফাহাহিল।</translation>
    </message>
    <message>
        <source>The country named in the title. Default: Kuwait.</source>
        <translation>শিরোনামে উল্লিখিত দেশ। ডিফল্ট: কুয়েত।</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for Dhuhr, with every method. Default: 1.0.</source>
        <translation>যোহরের জন্য মধ্যাহ্নের (জাওয়াল) পরের মিনিট, সব পদ্ধতিতে। ডিফল্ট: 1.0।</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after sunset for Maghrib, taken when --maghrib-angle is empty (&apos;&apos;). Default: 1.0.</source>
        <translation>নিজস্ব সেটিং: মাগরিবের জন্য সূর্যাস্তের পরের মিনিট, যখন --maghrib-angle খালি (&apos;&apos;) থাকে। ডিফল্ট: 1.0।</translation>
    </message>
    <message>
        <source>Custom Setting: minutes after Maghrib for Isha, taken when --isha-angle is empty (&apos;&apos;). Default: 1.0; makkah sets 90.0.</source>
        <translation>নিজস্ব সেটিং: এশার জন্য মাগরিবের পরের মিনিট, যখন --isha-angle খালি (&apos;&apos;) থাকে। ডিফল্ট: 1.0; makkah দিলে 90.0।</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Fajr. Default: 12.0.</source>
        <translation>নিজস্ব সেটিং: ফজরের কোণ। ডিফল্ট: 12.0।</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Maghrib; empty (&apos;&apos;) leaves Maghrib at --maghrib-minutes, as an empty edit does in the window. Default: 1.0.</source>
        <translation>নিজস্ব সেটিং: মাগরিবের কোণ; খালি (&apos;&apos;) দিলে মাগরিব --maghrib-minutes অনুযায়ী থাকে, যেমন উইন্ডোতে ঘরটি খালি রাখলে হয়। ডিফল্ট: 1.0।</translation>
    </message>
    <message>
        <source>Custom Setting: angle for Isha; empty (&apos;&apos;) leaves Isha at --isha-minutes, as an empty edit does in the window. Default: 17.5.</source>
        <translation>নিজস্ব সেটিং: এশার কোণ; খালি (&apos;&apos;) দিলে এশা --isha-minutes অনুযায়ী থাকে, যেমন উইন্ডোতে ঘরটি খালি রাখলে হয়। ডিফল্ট: 17.5।</translation>
    </message>
    <message>
        <source>Untick Round Time Zone: the time zone that --place derives keeps its fraction of an hour.</source>
        <translation>“সময় অঞ্চল পূর্ণ ঘণ্টায়” থেকে টিক তুলে দেয়: --place যে সময় অঞ্চল বের করে, তা ঘণ্টার ভগ্নাংশসহ থাকে।</translation>
    </message>
    <message>
        <source>Tick Summer Time: each date takes its clock offset, summer time included, from the time zone of --zone, else of --place, else of this computer; --tz is then not read.</source>
        <translation>“গ্রীষ্মকালীন সময়”-এ টিক দেয়: প্রতিটি তারিখ তার ঘড়ির অফসেট, গ্রীষ্মকালীন সময়সহ, নেয় --zone-এর সময় অঞ্চল থেকে, তা না থাকলে --place-এর, তাও না থাকলে এই কম্পিউটারের; তখন --tz পড়া হয় না।</translation>
    </message>
    <message>
        <source>zone</source>
        <translation>zone</translation>
    </message>
    <message>
        <source>The place&apos;s time zone, an IANA id such as Europe/Oslo; implies --summer-time. Default: the zone of --place, else this computer&apos;s.</source>
        <translation>স্থানটির সময় অঞ্চল, Europe/Oslo-র মতো একটি IANA আইডি; এতে --summer-time-ও ধরা হয়। ডিফল্ট: --place-এর জোন, তা না থাকলে এই কম্পিউটারের।</translation>
    </message>
    <message>
        <source>City, Country</source>
        <translation>শহর, দেশ</translation>
    </message>
    <message>
        <source>A place of world.db, split at its last comma into city and country (a city may hold commas, a country does not); the country also by its ISO code (GB) or common English name (United Kingdom). Sets the city, country, latitude and longitude as the settings window&apos;s city grid shows them, the place&apos;s elevation, the place&apos;s zone for --summer-time and, without --tz, the time zone from the longitude, as a double click on the grid does. --city, --country, --lat, --lon, --elevation and --zone given as well win.</source>
        <translation>world.db-এর একটি স্থান, শেষ কমার কাছে শহর ও দেশে ভাগ করা (শহরের নামে কমা থাকতে পারে, দেশের নামে নয়); দেশটি তার ISO কোড (GB) বা প্রচলিত ইংরেজি নাম (United Kingdom) দিয়েও দেওয়া যায়। এটি শহর, দেশ, অক্ষাংশ ও দ্রাঘিমাংশ বসায় ঠিক যেভাবে সেটিংস উইন্ডোর শহরের তালিকা সেগুলো দেখায়, সঙ্গে স্থানটির উচ্চতা, --summer-time-এর জন্য স্থানটির জোন এবং --tz না দিলে দ্রাঘিমাংশ থেকে সময় অঞ্চল, যেমন তালিকায় ডাবল ক্লিক করলে হয়। সঙ্গে দেওয়া --city, --country, --lat, --lon, --elevation ও --zone অগ্রাধিকার পায়।</translation>
    </message>
    <message>
        <source>name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Locale of the numbers read and of the dates and times written, such as en_GB, de_DE or C. Default: the user&apos;s.</source>
        <translation>যে সংখ্যা পড়া হয় এবং যে তারিখ ও সময় লেখা হয় তার লোকেল, যেমন en_GB, de_DE বা C। ডিফল্ট: ব্যবহারকারীর লোকেল।</translation>
    </message>
    <message>
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <source>text: the memo&apos;s text. csv or json: a row (object) a day with the date (YYYY-MM-DD), N.T., C.T., Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha and Midnight as HH:MM, empty (null) where a day has no such time, then the city, country, latitude, longitude and time zone. The second field, Hijri, is the day&apos;s Hijri date as YYYY-MM-DD in Hijri numbers (with --hijri-correction). With --imsak, Imsak follows the date fields, before N.T. With --iqama, each prayer&apos;s congregation follows its time (FajrIqama ... IshaIqama). pdf (month only, with --output): a page a month, the table a mosque pins up. Default: text.</source>
        <translation>text: মেমোর লেখা। csv বা json: প্রতিদিনের জন্য একটি সারি (অবজেক্ট), তাতে তারিখ (YYYY-MM-DD), N.T., C.T., ফজর, সূর্যোদয়, যোহর, আসর, সূর্যাস্ত, মাগরিব, এশা ও মধ্যরাত HH:MM আকারে, যেদিন এমন কোনো সময় নেই সেখানে খালি (null), তারপর শহর, দেশ, অক্ষাংশ, দ্রাঘিমাংশ ও সময় অঞ্চল। দ্বিতীয় ঘর, হিজরি, দিনটির হিজরি তারিখ, হিজরি সংখ্যায় YYYY-MM-DD আকারে (--hijri-correction সহ)। --imsak দিলে তারিখের ঘরগুলোর পরে, N.T.-এর আগে ইমসাক আসে। --iqama দিলে প্রতিটি নামাজের সময়ের পরে তার জামাতের সময় আসে (ফজর জামাত ... এশা জামাত)। pdf (শুধু month-এর সাথে, --output সহ): প্রতি মাসে এক পৃষ্ঠা, মসজিদে টাঙিয়ে রাখার মতো তালিকা। ডিফল্ট: text।</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>month: this many months from the one given, a page each in a PDF. Default: 1.</source>
        <translation>month: প্রদত্ত মাস থেকে এতগুলো মাস, PDF-এ প্রতিটির জন্য এক পৃষ্ঠা। ডিফল্ট: 1।</translation>
    </message>
    <message>
        <source>file</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>month --format pdf: the PDF file to write.</source>
        <translation>month --format pdf: যে PDF ফাইলটি লেখা হবে।</translation>
    </message>
    <message>
        <source>Tick Show Hijri Date: the text&apos;s title names the Hijri date after the date, and a timetable has a Hijri column after the date.</source>
        <translation>“হিজরি তারিখ দেখান”-এ টিক দেয়: লেখার শিরোনামে তারিখের পরে হিজরি তারিখ থাকে, আর সময়সূচিতে তারিখের পরে একটি হিজরি কলাম থাকে।</translation>
    </message>
    <message>
        <source>days</source>
        <translation>দিন</translation>
    </message>
    <message>
        <source>Hijri Date Correction: days added to the Umm al-Qura date, from -2 to 2. Default: 0.</source>
        <translation>হিজরি তারিখ সংশোধন: উম্মুল কুরা তারিখের সাথে যোগ করা দিন, -2 থেকে 2। ডিফল্ট: 0।</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>মিনিট</translation>
    </message>
    <message>
        <source>Tick Show Imsak with Imsak this many minutes before Fajr, from 0 to 30: the report has an Imsak row above Fajr, a timetable an Imsak column after the date columns.</source>
        <translation>“ইমসাক দেখান”-এ টিক দেয়, ইমসাক হয় ফজরের এতগুলো মিনিট আগে, 0 থেকে 30: প্রতিবেদনে ফজরের ওপরে একটি ইমসাক সারি থাকে, সময়সূচিতে তারিখের কলামগুলোর পরে একটি ইমসাক কলাম।</translation>
    </message>
    <message>
        <source>prayer=minutes|HH:MM,...</source>
        <translation>prayer=minutes|HH:MM,...</translation>
    </message>
    <message>
        <source>Tick Show Congregation Times: a timetable has each prayer&apos;s congregation (iqama) after its time, Friday&apos;s Dhuhr at Jumu&apos;ah&apos;s. Per prayer (fajr, dhuhr, asr, maghrib, isha, jumuah) whole minutes after the call, from 0 to 120, or a fixed time HH:MM (one earlier than the call is the call&apos;s own time), e.g. fajr=20,jumuah=13:30; an empty list keeps them all. Default for each: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30.</source>
        <translation>“জামাতের সময় দেখান”-এ টিক দেয়: সময়সূচিতে প্রতিটি নামাজের সময়ের পরে তার জামাতের (ইকামত) সময় থাকে, শুক্রবারের যোহরে জুমার সময়। প্রতিটি নামাজের জন্য (fajr, dhuhr, asr, maghrib, isha, jumuah) আজানের পরের পূর্ণ মিনিট, 0 থেকে 120, অথবা একটি নির্দিষ্ট সময় HH:MM (আজানের আগের কোনো সময় দিলে আজানের সময়টিই ধরা হয়), যেমন fajr=20,jumuah=13:30; খালি তালিকা দিলে সবগুলো অপরিবর্তিত থাকে। প্রতিটির ডিফল্ট: fajr=20,dhuhr=15,asr=15,maghrib=5,isha=15,jumuah=30।</translation>
    </message>
    <message>
        <source> (orvanta --help lists the options)</source>
        <translation> (orvanta --help অপশনগুলোর তালিকা দেখায়)</translation>
    </message>
    <message>
        <source>give a command: report, timetable N, month YYYY-MM or qibla</source>
        <translation>একটি কমান্ড দিন: report, timetable N, month YYYY-MM অথবা qibla</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;: the commands are report, timetable N, month YYYY-MM, places TEXT and qibla</source>
        <translation>অজানা কমান্ড &apos;%1&apos;: কমান্ডগুলো হলো report, timetable N, month YYYY-MM, places TEXT ও qibla</translation>
    </message>
    <message>
        <source>timetable needs a number of days, as in: orvanta timetable 30</source>
        <translation>timetable-এর জন্য দিনের সংখ্যা দরকার, যেমন: orvanta timetable 30</translation>
    </message>
    <message>
        <source>the number of days &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>দিনের সংখ্যা &apos;%1&apos; 1 থেকে %2-এর মধ্যে কোনো পূর্ণসংখ্যা নয়</translation>
    </message>
    <message>
        <source>a timetable of %1 days from %2 would run past %3, the last date there is</source>
        <translation>%2 থেকে %1 দিনের সময়সূচি %3 পেরিয়ে যাবে, যা সম্ভাব্য সর্বশেষ তারিখ</translation>
    </message>
    <message>
        <source>month needs a month written YYYY-MM, as in: orvanta month 2027-02</source>
        <translation>month-এর জন্য YYYY-MM আকারে লেখা একটি মাস দরকার, যেমন: orvanta month 2027-02</translation>
    </message>
    <message>
        <source>the month &apos;%1&apos; is not a month written YYYY-MM from %2 to %3</source>
        <translation>মাস &apos;%1&apos; %2 থেকে %3-এর মধ্যে YYYY-MM আকারে লেখা কোনো মাস নয়</translation>
    </message>
    <message>
        <source>--months &apos;%1&apos; is not a whole number from 1 to %2</source>
        <translation>--months &apos;%1&apos; 1 থেকে %2-এর মধ্যে কোনো পূর্ণসংখ্যা নয়</translation>
    </message>
    <message>
        <source>%1 months from %2 would run past %3, the last month there is</source>
        <translation>%2 থেকে %1 মাস %3 পেরিয়ে যাবে, যা সম্ভাব্য সর্বশেষ মাস</translation>
    </message>
    <message>
        <source>%1 is for month only: drop it</source>
        <translation>%1 শুধু month-এর জন্য: এটি বাদ দিন</translation>
    </message>
    <message>
        <source>month takes its month as YYYY-MM, not --date: drop --date</source>
        <translation>month তার মাস YYYY-MM আকারে নেয়, --date দিয়ে নয়: --date বাদ দিন</translation>
    </message>
    <message>
        <source>--format pdf needs --output FILE: a PDF is not written to the terminal</source>
        <translation>--format pdf-এর জন্য --output FILE দরকার: PDF টার্মিনালে লেখা হয় না</translation>
    </message>
    <message>
        <source>--output is for --format pdf only: the other forms go to standard output</source>
        <translation>--output শুধু --format pdf-এর জন্য: অন্য রূপগুলো স্ট্যান্ডার্ড আউটপুটে যায়</translation>
    </message>
    <message>
        <source>the PDF could not be drawn: no graphics were started for it</source>
        <translation>PDF আঁকা যায়নি: এর জন্য কোনো গ্রাফিক্স চালু করা হয়নি</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>অপ্রত্যাশিত আর্গুমেন্ট &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--date &apos;%1&apos; is not a date written YYYY-MM-DD from %2 to %3</source>
        <translation>--date &apos;%1&apos; %2 থেকে %3-এর মধ্যে YYYY-MM-DD আকারে লেখা কোনো তারিখ নয়</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is none of: %3</source>
        <translation>%1 &apos;%2&apos; এগুলোর কোনোটিই নয়: %3</translation>
    </message>
    <message>
        <source>--hijri-correction &apos;%1&apos; is not a whole number from %2 to %3</source>
        <translation>--hijri-correction &apos;%1&apos; %2 থেকে %3-এর মধ্যে কোনো পূর্ণসংখ্যা নয়</translation>
    </message>
    <message>
        <source>--imsak &apos;%1&apos; is not a whole number of minutes from %2 to %3</source>
        <translation>--imsak &apos;%1&apos; %2 থেকে %3-এর মধ্যে পূর্ণ মিনিটের কোনো সংখ্যা নয়</translation>
    </message>
    <message>
        <source>--iqama: &quot;%1&quot; is not prayer=minutes or prayer=HH:MM (fajr, dhuhr, asr, maghrib, isha or jumuah, each once; whole minutes from 0 to 120, a time from 00:00 to 23:59), e.g. fajr=20,jumuah=13:30.</source>
        <translation>--iqama: “%1” prayer=minutes বা prayer=HH:MM নয় (fajr, dhuhr, asr, maghrib, isha অথবা jumuah, প্রতিটি একবার; 0 থেকে 120 পর্যন্ত পূর্ণ মিনিট, 00:00 থেকে 23:59 পর্যন্ত একটি সময়), যেমন fajr=20,jumuah=13:30।</translation>
    </message>
    <message>
        <source>qibla is written as text only: drop --format</source>
        <translation>qibla শুধু text হিসেবে লেখা হয়: --format বাদ দিন</translation>
    </message>
    <message>
        <source>--locale &apos;%1&apos; is not the name of a locale, such as en_GB or de_DE</source>
        <translation>--locale &apos;%1&apos; কোনো লোকেলের নাম নয়, যেমন en_GB বা de_DE</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; is not written &quot;City, Country&quot;</source>
        <translation>--place &apos;%1&apos; &quot;শহর, দেশ&quot; আকারে লেখা নয়</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches no place in %2</source>
        <translation>--place &apos;%1&apos; %2-এ কোনো স্থানের সাথে মেলে না</translation>
    </message>
    <message>
        <source> (%1 row(s) of that name left out: their latitude or longitude is not a number on Earth)</source>
        <translation> (এই নামের %1টি সারি বাদ দেওয়া হয়েছে: সেগুলোর অক্ষাংশ বা দ্রাঘিমাংশ পৃথিবীর কোনো বৈধ সংখ্যা নয়)</translation>
    </message>
    <message>
        <source>--place &apos;%1&apos; matches %2 places in %3; give --city, --lat and --lon of one of them:</source>
        <translation>--place &apos;%1&apos; %3-এ %2টি স্থানের সাথে মেলে; এদের একটির --city, --lat ও --lon দিন:</translation>
    </message>
    <message>
        <source>; did you mean: %1</source>
        <translation>; আপনি কি এটি বোঝাতে চেয়েছেন: %1</translation>
    </message>
    <message>
        <source>places needs a part of a name, as in: orvanta places london</source>
        <translation>places-এর জন্য নামের একটি অংশ দরকার, যেমন: orvanta places london</translation>
    </message>
    <message>
        <source>places &apos;%1&apos; matches no place in %2</source>
        <translation>places &apos;%1&apos; %2-এ কোনো স্থানের সাথে মেলে না</translation>
    </message>
    <message>
        <source>... and %1 more: give more of the name, or &quot;City, Country&quot; to narrow it to a country, or --all to list them all</source>
        <translation>... এবং আরও %1টি: নামের আরও অংশ দিন, অথবা দেশে সীমিত করতে &quot;শহর, দেশ&quot; দিন, অথবা সবগুলো দেখতে --all দিন</translation>
    </message>
    <message>
        <source>places: list every match, not only the first 50.</source>
        <translation>places: শুধু প্রথম 50টি নয়, প্রতিটি মিল তালিকায় দেখায়।</translation>
    </message>
    <message>
        <source>places does not use %1: drop it</source>
        <translation>places %1 ব্যবহার করে না: এটি বাদ দিন</translation>
    </message>
    <message>
        <source>--all is for places only: drop it</source>
        <translation>--all শুধু places-এর জন্য: এটি বাদ দিন</translation>
    </message>
    <message>
        <source>places needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>places-এর জন্য world.db দরকার, যা বর্তমান কাজের ফোল্ডারে, প্রোগ্রামের পাশে বা তার ডেটা ফোল্ডারে (share/orvanta) কোথাও নেই।</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; is not a number in the form of --locale, such as 15 or 17.5</source>
        <translation>%1 &apos;%2&apos; --locale-এর আকারে কোনো সংখ্যা নয়, যেমন 15 বা 17.5</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not known; orvanta --list-zones lists the ids this computer knows</source>
        <translation>সময় অঞ্চল “%1” পরিচিত নয়; orvanta --list-zones এই কম্পিউটারের জানা আইডিগুলোর তালিকা দেখায়</translation>
    </message>
    <message>
        <source>Summer Time needs a time zone: give --zone, such as Europe/Oslo (orvanta --list-zones lists the ids)</source>
        <translation>“গ্রীষ্মকালীন সময়”-এর জন্য একটি সময় অঞ্চল দরকার: --zone দিন, যেমন Europe/Oslo (orvanta --list-zones আইডিগুলোর তালিকা দেখায়)</translation>
    </message>
    <message>
        <source>Print the time-zone ids that --zone takes, one a line, and exit.</source>
        <translation>--zone যেসব সময় অঞ্চল আইডি নেয়, সেগুলো প্রতি লাইনে একটি করে প্রিন্ট করে বেরিয়ে যায়।</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); add --summer-time to use them.</source>
        <translation>%1-এর ঘড়ি %3 তারিখে %2 দেখায় (%4); সেটি ব্যবহার করতে --summer-time যোগ করুন।</translation>
    </message>
    <message>
        <source>%1 is not used by %2</source>
        <translation>%2 পদ্ধতি %1 ব্যবহার করে না</translation>
    </message>
    <message>
        <source>%1 is not used by %2 while %3 holds an angle; give %3 &apos;&apos; to use the minutes</source>
        <translation>%3-এ কোণ থাকা অবস্থায় %2 %1 ব্যবহার করে না; মিনিট ব্যবহার করতে %3 &apos;&apos; দিন</translation>
    </message>
    <message>
        <source>there is no display to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>উইন্ডো খোলার মতো কোনো ডিসপ্লে নেই; এখানে সময় প্রিন্ট করতে একটি কমান্ড দিন, যেমন: orvanta report (orvanta --help অপশনগুলোর তালিকা দেখায়)</translation>
    </message>
    <message>
        <source>cannot open the display %1 to open the windows on; give a command to print the times here, as in: orvanta report (orvanta --help lists the options)</source>
        <translation>উইন্ডো খোলার জন্য ডিসপ্লে %1 খোলা যাচ্ছে না; এখানে সময় প্রিন্ট করতে একটি কমান্ড দিন, যেমন: orvanta report (orvanta --help অপশনগুলোর তালিকা দেখায়)</translation>
    </message>
    <message>
        <source>cannot write the output: %1</source>
        <translation>আউটপুট লেখা যাচ্ছে না: %1</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>লেখার ত্রুটি</translation>
    </message>
    <message>
        <source>--place needs world.db, which is neither in the working folder, nor beside the program, nor in its data folder (share/orvanta).</source>
        <translation>--place-এর জন্য world.db দরকার, যা বর্তমান কাজের ফোল্ডারে, প্রোগ্রামের পাশে বা তার ডেটা ফোল্ডারে (share/orvanta) কোথাও নেই।</translation>
    </message>
    <message>
        <source>code</source>
        <translation>কোড</translation>
    </message>
    <message>
        <source>The language of the help, the messages and the text report: en, ar, id, ur, tr, bn, fa, fr or ms. Default: the environment&apos;s (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. CSV and JSON keep English names.</source>
        <translation>সাহায্য, বার্তা ও টেক্সট প্রতিবেদনের ভাষা: en, ar, id, ur, tr, bn, fa, fr বা ms। ডিফল্ট: পরিবেশের ভাষা (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), তা না থাকলে ইংরেজি। CSV ও JSON ইংরেজি নাম রাখে।</translation>
    </message>
    <message>
        <source>The language &apos;%1&apos; is not known: use en, ar, id, ur, tr, bn, fa, fr or ms.</source>
        <translation>ভাষা &apos;%1&apos; পরিচিত নয়: en, ar, id, ur, tr, bn, fa, fr বা ms ব্যবহার করুন।</translation>
    </message>
    <message>
        <source>The digits of the text report and the month&apos;s PDF: own (the language&apos;s, the default) or latin (0-9). CSV and JSON always write 0-9.</source>
        <translation>টেক্সট প্রতিবেদন ও মাসের PDF-এর অঙ্ক: own (ভাষার নিজস্ব, ডিফল্ট) বা latin (0-9)। CSV ও JSON সবসময় 0-9 লেখে।</translation>
    </message>
    <message>
        <source>The clock of the times of the text report and the month&apos;s PDF: 24 (the default) or 12, with the language&apos;s AM and PM. CSV and JSON always write the 24-hour clock.</source>
        <translation>টেক্সট প্রতিবেদন ও মাসের PDF-এর সময়ের ঘড়ি: 24 (ডিফল্ট) বা 12, ভাষার AM ও PM সহ। CSV ও JSON সবসময় ২৪ ঘণ্টার ঘড়িতে লেখে।</translation>
    </message>
</context>
<context>
    <name>Geolocation</name>
    <message>
        <source>JSON Error (0)
Unable to read data from JSON!
</source>
        <translation>JSON ত্রুটি (0)
JSON থেকে ডেটা পড়া যায়নি!
</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>অবস্থান কার্ড দেখান</translation>
    </message>
    <message>
        <source>in the file %1, in the section [geolocation], the line %2=%3</source>
        <translation>%1 ফাইলের [geolocation] অংশে %2=%3 লাইনটি</translation>
    </message>
    <message>
        <source>in the registry key %1, under geolocation, the string value %2 set to %3</source>
        <translation>রেজিস্ট্রি কী %1-এ, geolocation-এর অধীনে, %2 স্ট্রিং মানটি %3 হিসেবে</translation>
    </message>
    <message>
        <source>Location detection needs an access key for the IP-geolocation service, and none is set.
Put %1, then press &quot;Detect Location&quot; again.</source>
        <translation>অবস্থান শনাক্ত করতে IP-জিওলোকেশন সেবার একটি অ্যাক্সেস কী দরকার, কিন্তু কোনো কী সেট করা নেই।
%1 দিন, তারপর আবার “অবস্থান শনাক্ত করুন” চাপুন।</translation>
    </message>
    <message>
        <source>Location detection failed: the service refused the request (code %1).
%2</source>
        <translation>অবস্থান শনাক্ত করা যায়নি: সেবাটি অনুরোধ প্রত্যাখ্যান করেছে (কোড %1)।
%2</translation>
    </message>
    <message>
        <source>
The plan of this access key allows only plain HTTP. To use it, put %1 (the access key then travels unencrypted).</source>
        <translation>
এই অ্যাক্সেস কী-র প্ল্যানে শুধু সাধারণ HTTP চলে। এটি ব্যবহার করতে %1 দিন (তখন অ্যাক্সেস কী এনক্রিপশন ছাড়াই পাঠানো হবে)।</translation>
    </message>
    <message>
        <source>Location detection failed: the service gave no position for this address.
The settings, the city grid and the location card are unchanged.</source>
        <translation>অবস্থান শনাক্ত করা যায়নি: সেবাটি এই ঠিকানার কোনো অবস্থান জানায়নি।
সেটিংস, শহরের তালিকা ও অবস্থান কার্ড অপরিবর্তিত আছে।</translation>
    </message>
    <message>
        <source>Location detection failed: %1</source>
        <translation>অবস্থান শনাক্ত করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The country flag could not be loaded: %1</source>
        <translation>দেশের পতাকা লোড করা যায়নি: %1</translation>
    </message>
    <message>
        <source>the service did not answer in time.</source>
        <translation>সেবাটি সময়মতো সাড়া দেয়নি।</translation>
    </message>
    <message>
        <source>the service could not be reached. Check the internet connection.</source>
        <translation>সেবাটিতে পৌঁছানো যায়নি। ইন্টারনেট সংযোগ পরীক্ষা করুন।</translation>
    </message>
    <message>
        <source>no secure connection to the service could be made.</source>
        <translation>সেবাটির সাথে কোনো নিরাপদ সংযোগ স্থাপন করা যায়নি।</translation>
    </message>
    <message>
        <source>the address, or one that the service redirected to, is not an http or https address.</source>
        <translation>ঠিকানাটি, অথবা সেবাটি যে ঠিকানায় পুনর্নির্দেশ করেছে, তা কোনো http বা https ঠিকানা নয়।</translation>
    </message>
    <message>
        <source>the reply was far larger than expected.</source>
        <translation>উত্তরটি প্রত্যাশার চেয়ে অনেক বড় ছিল।</translation>
    </message>
    <message>
        <source>the request was cancelled.</source>
        <translation>অনুরোধটি বাতিল করা হয়েছে।</translation>
    </message>
    <message>
        <source>no complete reply came from the service.</source>
        <translation>সেবাটি থেকে কোনো সম্পূর্ণ উত্তর আসেনি।</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The reply is larger than %1 bytes</source>
        <translation>উত্তরটি %1 বাইটের চেয়ে বড়</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>বাতিল করা হয়েছে</translation>
    </message>
    <message>
        <source>The HTTP library could not be started</source>
        <translation>HTTP লাইব্রেরি চালু করা যায়নি</translation>
    </message>
    <message>
        <source>The reply nests deeper than %1 levels</source>
        <translation>উত্তরটির নেস্টিং %1 স্তরের চেয়ে গভীর</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid boolean value</source>
        <translation>&apos;%1&apos; কোনো বৈধ বুলিয়ান মান নয়</translation>
    </message>
    <message>
        <source>True</source>
        <translation>সত্য</translation>
    </message>
    <message>
        <source>False</source>
        <translation>মিথ্যা</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(খালি)</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>University of Islamic Sciences, Karachi</source>
        <translation>ইসলামিক বিজ্ঞান বিশ্ববিদ্যালয়, করাচি</translation>
    </message>
    <message>
        <source>Islamic Society of North America (ISNA)</source>
        <translation>উত্তর আমেরিকার ইসলামিক সোসাইটি (ISNA)</translation>
    </message>
    <message>
        <source>Muslim World League (MWL)</source>
        <translation>মুসলিম ওয়ার্ল্ড লিগ (MWL)</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah</source>
        <translation>উম্মুল কুরা, মক্কা</translation>
    </message>
    <message>
        <source>Egyptian General Authority of Survey</source>
        <translation>মিসরের সাধারণ জরিপ কর্তৃপক্ষ</translation>
    </message>
    <message>
        <source>Kuwait</source>
        <translation>কুয়েত</translation>
    </message>
    <message>
        <source>Custom Setting</source>
        <translation>নিজস্ব সেটিং</translation>
    </message>
    <message>
        <source>Gulf Region</source>
        <translation>উপসাগরীয় অঞ্চল</translation>
    </message>
    <message>
        <source>Dubai (United Arab Emirates)</source>
        <translation>দুবাই (সংযুক্ত আরব আমিরাত)</translation>
    </message>
    <message>
        <source>Qatar</source>
        <translation>কাতার</translation>
    </message>
    <message>
        <source>Moonsighting Committee</source>
        <translation>চাঁদ দেখা কমিটি</translation>
    </message>
    <message>
        <source>Singapore (MUIS)</source>
        <translation>সিঙ্গাপুর (MUIS)</translation>
    </message>
    <message>
        <source>Malaysia (JAKIM)</source>
        <translation>মালয়েশিয়া (JAKIM)</translation>
    </message>
    <message>
        <source>Indonesia (Kemenag)</source>
        <translation>ইন্দোনেশিয়া (Kemenag)</translation>
    </message>
    <message>
        <source>Turkey (Diyanet)</source>
        <translation>তুরস্ক (Diyanet)</translation>
    </message>
    <message>
        <source>Tehran (Institute of Geophysics)</source>
        <translation>তেহরান (ভূপদার্থবিদ্যা ইনস্টিটিউট)</translation>
    </message>
    <message>
        <source>Shia Ithna Ashari (Qum)</source>
        <translation>শিয়া ইসনা আশারিয়া (কোম)</translation>
    </message>
    <message>
        <source>France (UOIF, 12 degrees)</source>
        <translation>ফ্রান্স (UOIF, 12 ডিগ্রি)</translation>
    </message>
    <message>
        <source>Russia</source>
        <translation>রাশিয়া</translation>
    </message>
    <message>
        <source>Tunisia</source>
        <translation>তিউনিসিয়া</translation>
    </message>
    <message>
        <source>Algeria</source>
        <translation>আলজেরিয়া</translation>
    </message>
    <message>
        <source>Morocco</source>
        <translation>মরক্কো</translation>
    </message>
    <message>
        <source>Jordan</source>
        <translation>জর্ডান</translation>
    </message>
    <message>
        <source>Umm al-Qura, Makkah (Ramadan: Isha 120 min)</source>
        <translation>উম্মুল কুরা, মক্কা (রমজান: এশা 120 মিনিট)</translation>
    </message>
    <message>
        <source>Shafii (standard)</source>
        <translation>শাফেয়ি (সাধারণ)</translation>
    </message>
    <message>
        <source>Hanafi</source>
        <translation>হানাফি</translation>
    </message>
    <message>
        <source>No adjustment</source>
        <translation>কোনো সমন্বয় নয়</translation>
    </message>
    <message>
        <source>Middle Of Night</source>
        <translation>রাতের মধ্যভাগ</translation>
    </message>
    <message>
        <source>Seventh Of Night</source>
        <translation>রাতের এক-সপ্তমাংশ</translation>
    </message>
    <message>
        <source>Angle/60th Of Night</source>
        <translation>রাতের কোণ/60 অংশ</translation>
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
        <translation>দেশের নাম:</translation>
    </message>
    <message>
        <source>Country Name</source>
        <translation>দেশের নাম</translation>
    </message>
    <message>
        <source>IP Type:</source>
        <translation>IP-এর ধরন:</translation>
    </message>
    <message>
        <source>IP Type</source>
        <translation>IP-এর ধরন</translation>
    </message>
    <message>
        <source>Region Name:</source>
        <translation>অঞ্চলের নাম:</translation>
    </message>
    <message>
        <source>Region Name</source>
        <translation>অঞ্চলের নাম</translation>
    </message>
    <message>
        <source>Continent Code:</source>
        <translation>মহাদেশের কোড:</translation>
    </message>
    <message>
        <source>Continent Code</source>
        <translation>মহাদেশের কোড</translation>
    </message>
    <message>
        <source>City Name:</source>
        <translation>শহরের নাম:</translation>
    </message>
    <message>
        <source>City Name</source>
        <translation>শহরের নাম</translation>
    </message>
    <message>
        <source>Continent Name:</source>
        <translation>মহাদেশের নাম:</translation>
    </message>
    <message>
        <source>Continent Name</source>
        <translation>মহাদেশের নাম</translation>
    </message>
    <message>
        <source>Zip:</source>
        <translation>পোস্ট কোড:</translation>
    </message>
    <message>
        <source>Zip</source>
        <translation>পোস্ট কোড</translation>
    </message>
    <message>
        <source>Country Code:</source>
        <translation>দেশের কোড:</translation>
    </message>
    <message>
        <source>Country Code</source>
        <translation>দেশের কোড</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>অক্ষাংশ:</translation>
    </message>
    <message>
        <source>Region Code:</source>
        <translation>অঞ্চলের কোড:</translation>
    </message>
    <message>
        <source>Region Code</source>
        <translation>অঞ্চলের কোড</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>দ্রাঘিমাংশ:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমাংশ</translation>
    </message>
    <message>
        <source>Geoname ID:</source>
        <translation>GeoNames আইডি:</translation>
    </message>
    <message>
        <source>Geoname ID</source>
        <translation>GeoNames আইডি</translation>
    </message>
    <message>
        <source>Capital:</source>
        <translation>রাজধানী:</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>রাজধানী</translation>
    </message>
    <message>
        <source>Language Code:</source>
        <translation>ভাষার কোড:</translation>
    </message>
    <message>
        <source>Language Code</source>
        <translation>ভাষার কোড</translation>
    </message>
    <message>
        <source>Language Name:</source>
        <translation>ভাষার নাম:</translation>
    </message>
    <message>
        <source>Language Name</source>
        <translation>ভাষার নাম</translation>
    </message>
    <message>
        <source>Language Native:</source>
        <translation>ভাষার স্থানীয় নাম:</translation>
    </message>
    <message>
        <source>Language Native</source>
        <translation>ভাষার স্থানীয় নাম</translation>
    </message>
    <message>
        <source>Calling Code:</source>
        <translation>কলিং কোড:</translation>
    </message>
    <message>
        <source>Flag Emoji:</source>
        <translation>পতাকার ইমোজি:</translation>
    </message>
    <message>
        <source>Country Flag Emoji</source>
        <translation>দেশের পতাকার ইমোজি</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>সময় অঞ্চল:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Flag Emoji Unicode:</source>
        <translation>পতাকার ইমোজির ইউনিকোড:</translation>
    </message>
    <message>
        <source>Country Flag Emoji Unicode</source>
        <translation>দেশের পতাকার ইমোজির ইউনিকোড</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>Data: geonames.org, CC BY 4.0, modified; timezone-boundary-builder, ODbL</source>
        <translation>ডেটা: geonames.org, CC BY 4.0, পরিবর্তিত; timezone-boundary-builder, ODbL</translation>
    </message>
    <message>
        <source>DB Error (0)
Unable to read data from DB!
</source>
        <translation>DB ত্রুটি (0)
DB থেকে ডেটা পড়া যায়নি!
</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>a query ran longer than %1 seconds and was stopped; the file does not look like world.db</source>
        <translation>একটি কোয়েরি %1 সেকেন্ডের বেশি চলায় থামানো হয়েছে; ফাইলটি world.db বলে মনে হচ্ছে না</translation>
    </message>
    <message>
        <source>a row holds a text longer than %1 bytes; the file does not look like world.db</source>
        <translation>একটি সারিতে %1 বাইটের চেয়ে দীর্ঘ লেখা আছে; ফাইলটি world.db বলে মনে হচ্ছে না</translation>
    </message>
    <message>
        <source>the rows found hold more than %1 MB of text; the file does not look like world.db</source>
        <translation>পাওয়া সারিগুলোতে মোট %1 MB-এর বেশি লেখা আছে; ফাইলটি world.db বলে মনে হচ্ছে না</translation>
    </message>
</context>
<context>
    <name>Prayers</name>
    <message>
        <source>Fajr</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>আসর</translation>
    </message>
    <message>
        <source>Sunset</source>
        <translation>সূর্যাস্ত</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>এশা</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>Day</source>
        <translation>বার</translation>
    </message>
    <message>
        <source>Fridays are shaded and bold; a bar before the date marks a day of Ramadan.</source>
        <translation>শুক্রবারগুলো ছায়াযুক্ত ও মোটা হরফে; তারিখের আগে একটি দাগ রমজানের দিন নির্দেশ করে।</translation>
    </message>
    <message>
        <source>Made by Orvanta on %1</source>
        <translation>Orvanta দিয়ে তৈরি, %1</translation>
    </message>
    <message>
        <source>Prayer times, %1, %2</source>
        <translation>নামাজের সময়সূচি, %1, %2</translation>
    </message>
    <message>
        <source>Orvanta</source>
        <translation>Orvanta</translation>
    </message>
    <message>
        <source>cannot write the PDF %1</source>
        <translation>PDF %1 লেখা যাচ্ছে না</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>কমান্ড লাইন অপশন সম্পর্কে সহায়তা দেখায়।</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Qt-এর নিজস্ব অপশনসহ সহায়তা দেখায়।</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>সংস্করণের তথ্য দেখায়।</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>অজানা অপশন &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>অজানা অপশন: %1।</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;-এর পরে মান নেই।</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;-এর পরে অপ্রত্যাশিত মান।</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>ব্যবহার: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>অপশন:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>আর্গুমেন্ট:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[অপশন]</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ করুন</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>বাদ দিন</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>প্রয়োগ করুন</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>রিসেট করুন</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>ডিফল্ট ফিরিয়ে আনুন</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>না</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>আবার চেষ্টা করুন</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>উপেক্ষা করুন</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>DB Error (0)
Unable to read data from DB, make sure the query is meaningful!
</source>
        <translation>DB ত্রুটি (0)
DB থেকে ডেটা পড়া যায়নি, কোয়েরিটি অর্থবহ কিনা নিশ্চিত করুন!
</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>Midnight</source>
        <translation>মধ্যরাত</translation>
    </message>
    <message>
        <source>High Lat. method: </source>
        <translation>উচ্চ অক্ষাংশ পদ্ধতি: </translation>
    </message>
    <message>
        <source>Asr method: </source>
        <translation>আসরের পদ্ধতি: </translation>
    </message>
    <message>
        <source>Calculation method: </source>
        <translation>হিসাব পদ্ধতি: </translation>
    </message>
    <message>
        <source>Adjustments: %1 minutes</source>
        <translation>সমন্বয়: %1 মিনিট</translation>
    </message>
    <message>
        <source>Elevation: %1 m</source>
        <translation>উচ্চতা: %1 m</translation>
    </message>
    <message>
        <source>Prayer times for date </source>
        <translation>নামাজের সময়সূচি, তারিখ </translation>
    </message>
    <message>
        <source>Prayer times for dates from </source>
        <translation>নামাজের সময়সূচি, তারিখ </translation>
    </message>
    <message>
        <source> to </source>
        <translation> থেকে </translation>
    </message>
    <message>
        <source> using timezone </source>
        <translation> — সময় অঞ্চল </translation>
    </message>
    <message>
        <source> and Latitude </source>
        <translation> — অক্ষাংশ </translation>
    </message>
    <message>
        <source> and Longitude </source>
        <translation> ও দ্রাঘিমাংশ </translation>
    </message>
    <message>
        <source> for the city of </source>
        <translation> — শহর </translation>
    </message>
    <message>
        <source> in the country of </source>
        <translation> — দেশ </translation>
    </message>
    <message>
        <source>Hijri date: </source>
        <translation>হিজরি তারিখ: </translation>
    </message>
    <message>
        <source>Hijri</source>
        <translation>হিজরি</translation>
    </message>
    <message>
        <source>Imsak</source>
        <translation>ইমসাক</translation>
    </message>
    <message>
        <source>Iqama</source>
        <translation>জামাত</translation>
    </message>
    <message>
        <source>Length of the night: </source>
        <translation>রাতের দৈর্ঘ্য: </translation>
    </message>
    <message>
        <source>First third of the night ends at: </source>
        <translation>রাতের প্রথম তৃতীয়াংশ শেষ হয়: </translation>
    </message>
    <message>
        <source>Second third of the night ends at: </source>
        <translation>রাতের দ্বিতীয় তৃতীয়াংশ শেষ হয়: </translation>
    </message>
    <message>
        <source>Length of third of the night: </source>
        <translation>রাতের এক-তৃতীয়াংশের দৈর্ঘ্য: </translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight (Al-Fajr Al-Saddiq الفجر الصادق)</source>
        <translation>N.T = নটিক্যাল টোয়াইলাইট (সুবহে সাদিক الفجر الصادق)</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq is the actual Fajr prayer time Not the Astronomical Twilight at </source>
        <translation>সুবহে সাদিকই ফজরের নামাজের প্রকৃত সময়, অ্যাস্ট্রোনমিক্যাল টোয়াইলাইট নয়, যার সময় </translation>
    </message>
    <message>
        <source>C.T = Civil Twilight (Al-Isfar) الإسفار</source>
        <translation>C.T = সিভিল টোয়াইলাইট (ইসফার) الإسفار</translation>
    </message>
    <message>
        <source>Al-Fajr Al-Saddiq starts at: </source>
        <translation>সুবহে সাদিক শুরু: </translation>
    </message>
    <message>
        <source>Al-Isfar starts at: </source>
        <translation>ইসফার শুরু: </translation>
    </message>
    <message>
        <source> and ends at: </source>
        <translation> এবং শেষ: </translation>
    </message>
    <message>
        <source> Sunrise.</source>
        <translation> সূর্যোদয়ে।</translation>
    </message>
    <message>
        <source>Dhuha prayer time starts at: </source>
        <translation>চাশতের (দুহা) নামাজের সময় শুরু: </translation>
    </message>
    <message>
        <source>Date 		</source>
        <translation>তারিখ 		</translation>
    </message>
    <message>
        <source>N.T = Nautical Twilight = Al-Fajr Al-Saddiq الفجر الصادق</source>
        <translation>N.T = নটিক্যাল টোয়াইলাইট = সুবহে সাদিক الفجر الصادق</translation>
    </message>
    <message>
        <source>C.T = Civil Twilight = Al-Isfar الإسفار</source>
        <translation>C.T = সিভিল টোয়াইলাইট = ইসফার الإسفار</translation>
    </message>
    <message>
        <source>Latitude %1, Longitude %2</source>
        <translation>অক্ষাংশ %1, দ্রাঘিমাংশ %2</translation>
    </message>
    <message>
        <source>Time zone: %1</source>
        <translation>সময় অঞ্চল: %1</translation>
    </message>
    <message>
        <source>A timetable can cover at most %1 days and must end by %2.
Please enter a smaller number of days.</source>
        <translation>একটি সময়সূচি সর্বোচ্চ %1 দিনের হতে পারে এবং %2-এর মধ্যে শেষ হতে হবে।
অনুগ্রহ করে দিনের সংখ্যা কমিয়ে দিন।</translation>
    </message>
    <message>
        <source>A high-latitude method in the Settings (&quot;Middle Of Night&quot;, &quot;Seventh Of Night&quot; or &quot;Angle/60th Of Night&quot;) fills Fajr, Maghrib and Isha on days that have a sunrise and a sunset. No method fills N.T. (the sun 12 degrees below the horizon), C.T. (6 degrees) or Midnight (from Sunset and N.T.): they stay empty on days the sun does not go that low.</source>
        <translation>সেটিংসে একটি উচ্চ-অক্ষাংশ পদ্ধতি (“রাতের মধ্যভাগ”, “রাতের এক-সপ্তমাংশ” বা “রাতের কোণ/60 অংশ”) যেসব দিনে সূর্যোদয় ও সূর্যাস্ত আছে, সেসব দিনে ফজর, মাগরিব ও এশা পূরণ করে। কোনো পদ্ধতিই N.T. (দিগন্তের 12 ডিগ্রি নিচে সূর্য), C.T. (6 ডিগ্রি) বা মধ্যরাত (সূর্যাস্ত ও N.T. থেকে) পূরণ করে না: যেসব দিনে সূর্য ততটা নিচে নামে না, সেসব দিনে এগুলো খালি থাকে।</translation>
    </message>
    <message>
        <source>One day of this timetable, %1, has no time in one or more columns: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>এই সময়সূচির একটি দিনে, %1, এক বা একাধিক কলামে কোনো সময় নেই: এই অক্ষাংশে সেদিন সূর্য দিগন্তের যথেষ্ট নিচে নামে না, অথবা ওঠে না বা অস্ত যায় না।

</translation>
    </message>
    <message>
        <source>This day has no time in one or more rows: at this latitude the sun does not go far enough below the horizon that day, or does not rise or set.

</source>
        <translation>এই দিনে এক বা একাধিক সারিতে কোনো সময় নেই: এই অক্ষাংশে সেদিন সূর্য দিগন্তের যথেষ্ট নিচে নামে না, অথবা ওঠে না বা অস্ত যায় না।

</translation>
    </message>
    <message>
        <source>%1 days of this timetable have no time in one or more columns, the first on %2 and the last on %3: at this latitude the sun does not go far enough below the horizon on those days, or does not rise or set.

</source>
        <translation>এই সময়সূচির %1 দিনে এক বা একাধিক কলামে কোনো সময় নেই, প্রথমটি %2 এবং শেষটি %3: এই অক্ষাংশে সেসব দিনে সূর্য দিগন্তের যথেষ্ট নিচে নামে না, অথবা ওঠে না বা অস্ত যায় না।

</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Time Zone Error (0)
Only numbers are accepted!
</source>
        <translation>সময় অঞ্চল ত্রুটি (0)
শুধু সংখ্যা গ্রহণযোগ্য!
</translation>
    </message>
    <message>
        <source>The latitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>অক্ষাংশ %1 সীমার বাইরে: %2 থেকে %3-এর মধ্যে একটি মান দিন।</translation>
    </message>
    <message>
        <source>The longitude %1 is out of range: enter a value from %2 to %3.</source>
        <translation>দ্রাঘিমাংশ %1 সীমার বাইরে: %2 থেকে %3-এর মধ্যে একটি মান দিন।</translation>
    </message>
    <message>
        <source>The time zone %1 is out of range: enter a value from %2 to %3.</source>
        <translation>সময় অঞ্চল %1 সীমার বাইরে: %2 থেকে %3-এর মধ্যে একটি মান দিন।</translation>
    </message>
    <message>
        <source>The elevation %1 is out of range: enter a value from %2 to %3.</source>
        <translation>উচ্চতা %1 সীমার বাইরে: %2 থেকে %3-এর মধ্যে একটি মান দিন।</translation>
    </message>
    <message>
        <source>The text in %1 is not a number: enter a value from %2 to %3.</source>
        <translation>%1 ঘরের লেখাটি কোনো সংখ্যা নয়: %2 থেকে %3-এর মধ্যে একটি মান দিন।</translation>
    </message>
    <message>
        <source>The value %1 in %2 is out of range: enter a value from %3 to %4.</source>
        <translation>%2 ঘরের মান %1 সীমার বাইরে: %3 থেকে %4-এর মধ্যে একটি মান দিন।</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমাংশ</translation>
    </message>
    <message>
        <source>Time-Zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Elevation (m)</source>
        <translation>উচ্চতা (m)</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes</source>
        <translation>যোহর-মিনিট</translation>
    </message>
    <message>
        <source>Maghrib-Minutes</source>
        <translation>মাগরিব-মিনিট</translation>
    </message>
    <message>
        <source>Isha-Minutes</source>
        <translation>এশা-মিনিট</translation>
    </message>
    <message>
        <source>Fajr-Angle</source>
        <translation>ফজর-কোণ</translation>
    </message>
    <message>
        <source>Maghrib-Angle</source>
        <translation>মাগরিব-কোণ</translation>
    </message>
    <message>
        <source>Isha-Angle</source>
        <translation>এশা-কোণ</translation>
    </message>
    <message>
        <source>%1&apos;s clocks show %2 on %3 (%4); tick Summer Time to use them.</source>
        <translation>%1-এর ঘড়ি %3 তারিখে %2 দেখায় (%4); সেটি ব্যবহার করতে “গ্রীষ্মকালীন সময়”-এ টিক দিন।</translation>
    </message>
    <message>
        <source>Fajr 19.5 degrees, Isha 90 minutes after Maghrib</source>
        <translation>ফজর 19.5 ডিগ্রি, এশা মাগরিবের 90 মিনিট পর</translation>
    </message>
    <message>
        <source>Fajr 18.2 degrees, Isha 18.2 degrees; Sunrise -3, Dhuhr +3, Asr +3, Maghrib +3 minutes</source>
        <translation>ফজর 18.2 ডিগ্রি, এশা 18.2 ডিগ্রি; সূর্যোদয় -3, যোহর +3, আসর +3, মাগরিব +3 মিনিট</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 90 minutes after Maghrib</source>
        <translation>ফজর 18 ডিগ্রি, এশা মাগরিবের 90 মিনিট পর</translation>
    </message>
    <message>
        <source>Fajr and Isha by latitude and season; Dhuhr +5, Maghrib +3 minutes; above 55 degrees no further than a seventh of the night from sunrise and sunset</source>
        <translation>অক্ষাংশ ও ঋতু অনুযায়ী ফজর ও এশা; যোহর +5, মাগরিব +3 মিনিট; 55 ডিগ্রির ওপরে সূর্যোদয় ও সূর্যাস্ত থেকে রাতের এক-সপ্তমাংশের বেশি দূরে নয়</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Dhuhr +1 minute</source>
        <translation>ফজর 20 ডিগ্রি, এশা 18 ডিগ্রি; যোহর +1 মিনিট</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Dhuhr +1 minute; prayers rounded up, Sunrise down</source>
        <translation>ফজর 18 ডিগ্রি, এশা 18 ডিগ্রি; যোহর +1 মিনিট; নামাজের সময় ঊর্ধ্বমুখী, সূর্যোদয় নিম্নমুখী রাউন্ড করা</translation>
    </message>
    <message>
        <source>Fajr 20 degrees, Isha 18 degrees; Fajr +2, Sunrise -2, Dhuhr +3, Asr +2, Maghrib +2, Isha +2 minutes; prayers rounded up, Sunrise down</source>
        <translation>ফজর 20 ডিগ্রি, এশা 18 ডিগ্রি; ফজর +2, সূর্যোদয় -2, যোহর +3, আসর +2, মাগরিব +2, এশা +2 মিনিট; নামাজের সময় ঊর্ধ্বমুখী, সূর্যোদয় নিম্নমুখী রাউন্ড করা</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees; Sunrise -7, Dhuhr +5, Asr +4, Maghrib +7 minutes</source>
        <translation>ফজর 18 ডিগ্রি, এশা 17 ডিগ্রি; সূর্যোদয় -7, যোহর +5, আসর +4, মাগরিব +7 মিনিট</translation>
    </message>
    <message>
        <source>Fajr 17.7 degrees, Maghrib 4.5 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>ফজর 17.7 ডিগ্রি, মাগরিব 4.5 ডিগ্রি, এশা 14 ডিগ্রি; মধ্যরাত সূর্যাস্ত থেকে ফজর পর্যন্ত ধরে</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Maghrib 4 degrees, Isha 14 degrees; midnight from sunset to Fajr</source>
        <translation>ফজর 16 ডিগ্রি, মাগরিব 4 ডিগ্রি, এশা 14 ডিগ্রি; মধ্যরাত সূর্যাস্ত থেকে ফজর পর্যন্ত ধরে</translation>
    </message>
    <message>
        <source>Fajr 12 degrees, Isha 12 degrees</source>
        <translation>ফজর 12 ডিগ্রি, এশা 12 ডিগ্রি</translation>
    </message>
    <message>
        <source>Fajr 16 degrees, Isha 15 degrees</source>
        <translation>ফজর 16 ডিগ্রি, এশা 15 ডিগ্রি</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees</source>
        <translation>ফজর 18 ডিগ্রি, এশা 18 ডিগ্রি</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 17 degrees</source>
        <translation>ফজর 18 ডিগ্রি, এশা 17 ডিগ্রি</translation>
    </message>
    <message>
        <source>Fajr 19 degrees, Isha 17 degrees; Sunrise -3, Dhuhr +5, Maghrib +4 minutes; Sunrise, Sunset and Maghrib at the place&apos;s elevation</source>
        <translation>ফজর 19 ডিগ্রি, এশা 17 ডিগ্রি; সূর্যোদয় -3, যোহর +5, মাগরিব +4 মিনিট; সূর্যোদয়, সূর্যাস্ত ও মাগরিব স্থানটির উচ্চতা অনুযায়ী</translation>
    </message>
    <message>
        <source>Fajr 18 degrees, Isha 18 degrees; Maghrib +5 minutes</source>
        <translation>ফজর 18 ডিগ্রি, এশা 18 ডিগ্রি; মাগরিব +5 মিনিট</translation>
    </message>
    <message>
        <source>Fajr 18.5 degrees, Isha 90 minutes after Maghrib, 120 minutes on the days of Ramadan by the Hijri date (with its correction); Dhuhr +1 minute</source>
        <translation>ফজর 18.5 ডিগ্রি, এশা মাগরিবের 90 মিনিট পর, হিজরি তারিখ (সংশোধনসহ) অনুযায়ী রমজানের দিনগুলোতে 120 মিনিট পর; যোহর +1 মিনিট</translation>
    </message>
    <message>
        <source>Qibla %1° from north, %2 km</source>
        <translation>কিবলা উত্তর থেকে %1°, %2 km</translation>
    </message>
    <message>
        <source>Qibla: this place is the Kaaba itself</source>
        <translation>কিবলা: এই স্থানটিই কাবা</translation>
    </message>
    <message>
        <source>Qibla: any direction, %1 km (the Kaaba&apos;s antipode)</source>
        <translation>কিবলা: যেকোনো দিক, %1 km (কাবার বিপরীত বিন্দু)</translation>
    </message>
    <message>
        <source>Qibla: south along the meridian of %1, %2 km</source>
        <translation>কিবলা: %1 দ্রাঘিমারেখা ধরে দক্ষিণে, %2 km</translation>
    </message>
    <message>
        <source>Qibla: north along the meridian of %1, %2 km</source>
        <translation>কিবলা: %1 দ্রাঘিমারেখা ধরে উত্তরে, %2 km</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>সমন্বয়</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>Sunrise</source>
        <translation>সূর্যোদয়</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>আসর</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>এশা</translation>
    </message>
    <message>
        <source>Minutes added to each time on top of the calculation method&apos;s own, from -59 to 59 (&quot;my mosque calls Isha two minutes later&quot;). N.T., C.T., Sunset and the night keep their astronomical values.</source>
        <translation>হিসাব পদ্ধতির নিজস্ব সময়ের ওপর প্রতিটি সময়ে যোগ করা মিনিট, -59 থেকে 59 (“আমার মসজিদে এশার আজান দুই মিনিট পরে হয়”)। N.T., C.T., সূর্যাস্ত ও রাতের সময়গুলো তাদের জ্যোতির্বৈজ্ঞানিক মানেই থাকে।</translation>
    </message>
    <message>
        <source>Correct Sunrise, Sunset and Maghrib for elevation</source>
        <translation>উচ্চতা অনুযায়ী সূর্যোদয়, সূর্যাস্ত ও মাগরিব সংশোধন</translation>
    </message>
    <message>
        <source>Take Sunrise, Sunset and a Maghrib counted from sunset at the horizon seen from the place&apos;s elevation, as the &quot;Morocco&quot; method always does. Fajr, Isha and a Maghrib given as an angle stay as they are.</source>
        <translation>সূর্যোদয়, সূর্যাস্ত এবং সূর্যাস্ত থেকে গোনা মাগরিব স্থানটির উচ্চতা থেকে দেখা দিগন্তে ধরা হয়, যেমন “মরক্কো” পদ্ধতি সবসময় করে। ফজর, এশা এবং কোণ হিসেবে দেওয়া মাগরিব যেমন আছে তেমনই থাকে।</translation>
    </message>
    <message>
        <source>Show Imsak</source>
        <translation>ইমসাক দেখান</translation>
    </message>
    <message>
        <source>Minutes before Fajr</source>
        <translation>ফজরের আগে মিনিট</translation>
    </message>
    <message>
        <source>Imsak, the end of the pre-dawn meal, this many minutes (0 to 30) before Fajr as adjusted above: a row of the day&apos;s report and a column of the timetable, before N.T.</source>
        <translation>ইমসাক, অর্থাৎ সাহরির শেষ সময়, ওপরের সমন্বয়সহ ফজরের এতগুলো মিনিট (0 থেকে 30) আগে: দিনের প্রতিবেদনে একটি সারি এবং সময়সূচিতে একটি কলাম, N.T.-এর আগে।</translation>
    </message>
</context>
<context>
    <name>SettingsWindow</name>
    <message>
        <source>Prayer Settings</source>
        <translation>নামাজের সেটিংস</translation>
    </message>
    <message>
        <source>select prayer time calculation method</source>
        <translation>নামাজের সময় হিসাবের পদ্ধতি বেছে নিন</translation>
    </message>
    <message>
        <source>select Juristic method for calculating Asr prayer time</source>
        <translation>আসরের নামাজের সময় হিসাবের ফিকহি পদ্ধতি বেছে নিন</translation>
    </message>
    <message>
        <source>select adjusting method for higher latitude</source>
        <translation>উচ্চ অক্ষাংশের জন্য সমন্বয় পদ্ধতি বেছে নিন</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>হিসাব পদ্ধতি</translation>
    </message>
    <message>
        <source>Asr method</source>
        <translation>আসরের পদ্ধতি</translation>
    </message>
    <message>
        <source>High latitude method</source>
        <translation>উচ্চ অক্ষাংশ পদ্ধতি</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>দেশ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>শহর</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>অক্ষাংশ</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>দ্রাঘিমাংশ</translation>
    </message>
    <message>
        <source>Metres above sea level, from -500 to 9000: the Morocco method takes Sunrise, Sunset and Maghrib at the horizon seen from there, other methods when More Settings asks them to</source>
        <translation>সমুদ্রপৃষ্ঠ থেকে উচ্চতা মিটারে, -500 থেকে 9000: মরক্কো পদ্ধতি সেখান থেকে দেখা দিগন্তে সূর্যোদয়, সূর্যাস্ত ও মাগরিব ধরে, অন্য পদ্ধতিগুলো তখনই ধরে যখন “আরও সেটিংস”-এ তা চাওয়া হয়</translation>
    </message>
    <message>
        <source>Detect Location</source>
        <translation>অবস্থান শনাক্ত করুন</translation>
    </message>
    <message>
        <source>Detect location from IP, Requires internet connection.</source>
        <translation>IP থেকে অবস্থান শনাক্ত করে, ইন্টারনেট সংযোগ প্রয়োজন।</translation>
    </message>
    <message>
        <source>Load Location</source>
        <translation>অবস্থান লোড করুন</translation>
    </message>
    <message>
        <source>Load coordinates of selected city</source>
        <translation>নির্বাচিত শহরের স্থানাঙ্ক লোড করুন</translation>
    </message>
    <message>
        <source>Round Time Zone</source>
        <translation>সময় অঞ্চল পূর্ণ ঘণ্টায়</translation>
    </message>
    <message>
        <source>Summer Time</source>
        <translation>গ্রীষ্মকালীন সময়</translation>
    </message>
    <message>
        <source>Take each date&apos;s clock offset, summer time included, from the place&apos;s time zone</source>
        <translation>প্রতিটি তারিখের ঘড়ির অফসেট, গ্রীষ্মকালীন সময়সহ, স্থানটির সময় অঞ্চল থেকে নিন</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>The place&apos;s time zone (for example Europe/Oslo), used by Summer Time</source>
        <translation>স্থানটির সময় অঞ্চল (যেমন Europe/Oslo), যা “গ্রীষ্মকালীন সময়” ব্যবহার করে</translation>
    </message>
    <message>
        <source>Remember Settings</source>
        <translation>সেটিংস মনে রাখুন</translation>
    </message>
    <message>
        <source>Start with these settings next time</source>
        <translation>পরের বার এই সেটিংস দিয়ে শুরু করুন</translation>
    </message>
    <message>
        <source>Show in Tray</source>
        <translation>ট্রেতে দেখান</translation>
    </message>
    <message>
        <source>Keep Orvanta in the system tray and announce each prayer</source>
        <translation>Orvanta-কে সিস্টেম ট্রেতে রাখুন এবং প্রতিটি নামাজের সময় ঘোষণা করুন</translation>
    </message>
    <message>
        <source>More Settings...</source>
        <translation>আরও সেটিংস...</translation>
    </message>
    <message>
        <source>Adjustments of the times, the Hijri date and sounds</source>
        <translation>সময়ের সমন্বয়, হিজরি তারিখ ও শব্দ</translation>
    </message>
    <message>
        <source>More Settings</source>
        <translation>আরও সেটিংস</translation>
    </message>
    <message>
        <source>Calculate Time Zone using manually entered Longitude.</source>
        <translation>হাতে লেখা দ্রাঘিমাংশ থেকে সময় অঞ্চল হিসাব করুন।</translation>
    </message>
    <message>
        <source>Time zone from longitude</source>
        <translation>দ্রাঘিমাংশ থেকে সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Show location card</source>
        <translation>অবস্থান কার্ড দেখান</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>স্থানসমূহ</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>কোড</translation>
    </message>
    <message>
        <source>No country selected!</source>
        <translation>কোনো দেশ নির্বাচন করা হয়নি!</translation>
    </message>
    <message>
        <source>DB Login</source>
        <translation>DB লগইন</translation>
    </message>
    <message>
        <source>The city database world.db is neither in the working folder, nor beside the program, nor in its data folder. Choose the database file to use until the program ends.</source>
        <translation>শহরের ডেটাবেস world.db বর্তমান কাজের ফোল্ডারে, প্রোগ্রামের পাশে বা তার ডেটা ফোল্ডারে কোথাও নেই। প্রোগ্রাম বন্ধ হওয়া পর্যন্ত ব্যবহারের জন্য ডেটাবেস ফাইলটি বেছে নিন।</translation>
    </message>
    <message>
        <source>&amp;Database file:</source>
        <translation>ডেটাবেস ফাইল(&amp;D):</translation>
    </message>
    <message>
        <source>Database file</source>
        <translation>ডেটাবেস ফাইল</translation>
    </message>
    <message>
        <source>Asking the location service where this computer is...</source>
        <translation>অবস্থান সেবার কাছে জানতে চাওয়া হচ্ছে এই কম্পিউটারটি কোথায়...</translation>
    </message>
    <message>
        <source>Location detection in progress</source>
        <translation>অবস্থান শনাক্তকরণ চলছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>ব্রাউজ...</translation>
    </message>
    <message>
        <source>Browse for the database file</source>
        <translation>ডেটাবেস ফাইলটি খুঁজুন</translation>
    </message>
    <message>
        <source>Choose the city database</source>
        <translation>শহরের ডেটাবেস বেছে নিন</translation>
    </message>
    <message>
        <source>SQLite databases (*.db *.sqlite *.sqlite3);;All files (*)</source>
        <translation>SQLite ডেটাবেস (*.db *.sqlite *.sqlite3);;সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Hijri Date</source>
        <translation>হিজরি তারিখ</translation>
    </message>
    <message>
        <source>Show Hijri Date</source>
        <translation>হিজরি তারিখ দেখান</translation>
    </message>
    <message>
        <source>Name the Hijri date (Umm al-Qura) in the report&apos;s title, a timetable&apos;s Hijri column and the tray</source>
        <translation>প্রতিবেদনের শিরোনামে, সময়সূচির হিজরি কলামে এবং ট্রেতে হিজরি তারিখ (উম্মুল কুরা) দেখান</translation>
    </message>
    <message>
        <source>Hijri Date Correction</source>
        <translation>হিজরি তারিখ সংশোধন</translation>
    </message>
    <message>
        <source>Days added to the Umm al-Qura date, where the month begins by sighting the moon</source>
        <translation>উম্মুল কুরা তারিখের সাথে যোগ করা দিন, যেখানে চাঁদ দেখে মাস শুরু হয়</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>আজ: %1</translation>
    </message>
    <message>
        <source>Congregation</source>
        <translation>জামাত</translation>
    </message>
    <message>
        <source>Show Congregation Times</source>
        <translation>জামাতের সময় দেখান</translation>
    </message>
    <message>
        <source>A timetable, its saved and printed forms and the data files show each prayer&apos;s congregation (iqama) after its time</source>
        <translation>সময়সূচি, তার সংরক্ষিত ও মুদ্রিত রূপ এবং ডেটা ফাইলগুলোতে প্রতিটি নামাজের সময়ের পরে তার জামাতের (ইকামত) সময় দেখায়</translation>
    </message>
    <message>
        <source>Fajr</source>
        <translation>ফজর</translation>
    </message>
    <message>
        <source>Dhuhr</source>
        <translation>যোহর</translation>
    </message>
    <message>
        <source>Asr</source>
        <translation>আসর</translation>
    </message>
    <message>
        <source>Maghrib</source>
        <translation>মাগরিব</translation>
    </message>
    <message>
        <source>Isha</source>
        <translation>এশা</translation>
    </message>
    <message>
        <source>Jumu&apos;ah</source>
        <translation>জুমা</translation>
    </message>
    <message>
        <source>minutes after the call</source>
        <translation>মিনিট, আজানের পর</translation>
    </message>
    <message>
        <source>at</source>
        <translation>নির্দিষ্ট সময়</translation>
    </message>
    <message>
        <source>%1: minutes</source>
        <translation>%1: মিনিট</translation>
    </message>
    <message>
        <source>%1: minutes after the call</source>
        <translation>%1: আজানের পর মিনিট</translation>
    </message>
    <message>
        <source>%1: at a fixed time</source>
        <translation>%1: নির্দিষ্ট সময়ে</translation>
    </message>
    <message>
        <source>%1: fixed time</source>
        <translation>%1: নির্দিষ্ট সময়</translation>
    </message>
    <message>
        <source>A fixed time earlier than the call is shown as the call&apos;s own time: no congregation starts before its prayer&apos;s time. Jumu&apos;ah is Friday&apos;s Dhuhr.</source>
        <translation>আজানের আগের কোনো নির্দিষ্ট সময় দিলে আজানের সময়টিই দেখানো হয়: কোনো জামাত তার নামাজের সময়ের আগে শুরু হয় না। জুমা হলো শুক্রবারের যোহর।</translation>
    </message>
    <message>
        <source>Remind minutes before the congregation (0 = off):</source>
        <translation>জামাতের কত মিনিট আগে মনে করাবে (0 = বন্ধ):</translation>
    </message>
    <message>
        <source>A notification from the tray this many minutes before each congregation, while Show Congregation Times is ticked</source>
        <translation>“জামাতের সময় দেখান”-এ টিক থাকলে প্রতিটি জামাতের এতগুলো মিনিট আগে ট্রে থেকে একটি বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>Dhuhr-Minutes:</source>
        <translation>যোহর-মিনিট:</translation>
    </message>
    <message>
        <source>Minutes after mid-way (Zwal) for calculating Dhuhr prayer time</source>
        <translation>যোহরের নামাজের সময় হিসাবের জন্য মধ্যাহ্নের (জাওয়াল) পরের মিনিট</translation>
    </message>
    <message>
        <source>Maghrib-Minutes:</source>
        <translation>মাগরিব-মিনিট:</translation>
    </message>
    <message>
        <source>minutes after sunset for calculating Maghrib prayer time</source>
        <translation>মাগরিবের নামাজের সময় হিসাবের জন্য সূর্যাস্তের পরের মিনিট</translation>
    </message>
    <message>
        <source>Isha-Minutes:</source>
        <translation>এশা-মিনিট:</translation>
    </message>
    <message>
        <source>minutes after Maghrib for calculating Isha prayer time</source>
        <translation>এশার নামাজের সময় হিসাবের জন্য মাগরিবের পরের মিনিট</translation>
    </message>
    <message>
        <source>Fajr-Angle:</source>
        <translation>ফজর-কোণ:</translation>
    </message>
    <message>
        <source>angle for calculating Fajr prayer time</source>
        <translation>ফজরের নামাজের সময় হিসাবের জন্য কোণ</translation>
    </message>
    <message>
        <source>Maghrib-Angle:</source>
        <translation>মাগরিব-কোণ:</translation>
    </message>
    <message>
        <source>angle for calculating Maghrib prayer time</source>
        <translation>মাগরিবের নামাজের সময় হিসাবের জন্য কোণ</translation>
    </message>
    <message>
        <source>Isha-Angle:</source>
        <translation>এশা-কোণ:</translation>
    </message>
    <message>
        <source>angle for calculating Isha prayer time</source>
        <translation>এশার নামাজের সময় হিসাবের জন্য কোণ</translation>
    </message>
    <message>
        <source>Time-Zone:</source>
        <translation>সময় অঞ্চল:</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>সময় অঞ্চল</translation>
    </message>
    <message>
        <source>Elevation (m):</source>
        <translation>উচ্চতা (m):</translation>
    </message>
    <message>
        <source> min</source>
        <translation> মিনিট</translation>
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
        <translation>Orvanta দেখান</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>মাস...</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>বিজ্ঞপ্তি</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>প্রস্থান</translation>
    </message>
    <message>
        <source>Orvanta tray menu</source>
        <translation>Orvanta ট্রে মেনু</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>থামান</translation>
    </message>
    <message>
        <source>Orvanta cannot play the sound</source>
        <translation>Orvanta শব্দ বাজাতে পারছে না</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be read (%2). The built-in chime plays instead; choose another file on the Sound page of More Settings.</source>
        <translation>শব্দ ফাইল “%1” পড়া যাচ্ছে না (%2)। এর বদলে অন্তর্নির্মিত ঘণ্টাধ্বনি বাজবে; “আরও সেটিংস”-এর “শব্দ” পাতায় অন্য একটি ফাইল বেছে নিন।</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>ফাইলটি নেই</translation>
    </message>
    <message>
        <source>it is not readable</source>
        <translation>ফাইলটি পড়ার অনুমতি নেই</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>এটি কোনো সাধারণ ফাইল নয়</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; cannot be played (%2). The built-in chime plays instead; choose a file in another format (Ogg, Opus, MP3 or WAV) on the Sound page of More Settings.</source>
        <translation>শব্দ ফাইল “%1” বাজানো যাচ্ছে না (%2)। এর বদলে অন্তর্নির্মিত ঘণ্টাধ্বনি বাজবে; “আরও সেটিংস”-এর “শব্দ” পাতায় অন্য ফরম্যাটের (Ogg, Opus, MP3 বা WAV) একটি ফাইল বেছে নিন।</translation>
    </message>
    <message>
        <source>the player did not start in 5 seconds</source>
        <translation>প্লেয়ার 5 সেকেন্ডের মধ্যে চালু হয়নি</translation>
    </message>
    <message>
        <source>it gave no sound in 5 seconds</source>
        <translation>5 সেকেন্ডের মধ্যে কোনো শব্দ হয়নি</translation>
    </message>
    <message>
        <source>No audio output was found, so the prayer sound is not heard. Connect speakers or headphones, or start the sound server, then try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>কোনো অডিও আউটপুট পাওয়া যায়নি, তাই নামাজের শব্দ শোনা যাবে না। স্পিকার বা হেডফোন লাগান, অথবা সাউন্ড সার্ভার চালু করুন, তারপর “আরও সেটিংস”-এর “শব্দ” পাতায় “শুনে দেখুন” চেষ্টা করুন। বিজ্ঞপ্তি চলতে থাকবে।</translation>
    </message>
    <message>
        <source>The sound could not be played (%1). Check the computer&apos;s sound settings and try Preview on the Sound page of More Settings. The notifications go on.</source>
        <translation>শব্দ বাজানো যায়নি (%1)। কম্পিউটারের শব্দ সেটিংস পরীক্ষা করুন এবং “আরও সেটিংস”-এর “শব্দ” পাতায় “শুনে দেখুন” চেষ্টা করুন। বিজ্ঞপ্তি চলতে থাকবে।</translation>
    </message>
    <message>
        <source>the audio device cannot be opened</source>
        <translation>অডিও ডিভাইস খোলা যাচ্ছে না</translation>
    </message>
    <message>
        <source>the audio output failed</source>
        <translation>অডিও আউটপুট ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>শব্দ</translation>
    </message>
    <message>
        <source>These settings act only while &quot;Show in Tray&quot; is ticked in the settings window.</source>
        <translation>সেটিংস উইন্ডোতে “ট্রেতে দেখান”-এ টিক থাকলেই কেবল এই সেটিংস কাজ করে।</translation>
    </message>
    <message>
        <source>Play a sound at prayer times</source>
        <translation>নামাজের সময়ে শব্দ বাজান</translation>
    </message>
    <message>
        <source>Sound at:</source>
        <translation>শব্দ বাজবে:</translation>
    </message>
    <message>
        <source>Fajr sound:</source>
        <translation>ফজরের শব্দ:</translation>
    </message>
    <message>
        <source>Other prayers:</source>
        <translation>অন্যান্য নামাজ:</translation>
    </message>
    <message>
        <source>Built-in chime</source>
        <translation>অন্তর্নির্মিত ঘণ্টাধ্বনি</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>বেছে নিন...</translation>
    </message>
    <message>
        <source>Use Chime</source>
        <translation>ঘণ্টাধ্বনি ব্যবহার</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>শুনে দেখুন</translation>
    </message>
    <message>
        <source>Choose a Sound</source>
        <translation>একটি শব্দ বেছে নিন</translation>
    </message>
    <message>
        <source>Audio files (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;All files (*)</source>
        <translation>অডিও ফাইল (*.ogg *.oga *.opus *.mp3 *.wav *.flac *.m4a);;সব ফাইল (*)</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>ভলিউম:</translation>
    </message>
    <message>
        <source>Remind minutes before (0 = off):</source>
        <translation>কত মিনিট আগে মনে করাবে (0 = বন্ধ):</translation>
    </message>
    <message>
        <source>Short tone with reminders</source>
        <translation>মনে করানোর সাথে ছোট টোন</translation>
    </message>
    <message>
        <source>Remind minutes before sunrise (0 = off):</source>
        <translation>সূর্যোদয়ের কত মিনিট আগে মনে করাবে (0 = বন্ধ):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Suhur ends (0 = off):</source>
        <translation>রমজানে, সাহরি শেষ হওয়ার কত মিনিট আগে মনে করাবে (0 = বন্ধ):</translation>
    </message>
    <message>
        <source>In Ramadan, remind minutes before Iftar (0 = off):</source>
        <translation>রমজানে, ইফতারের কত মিনিট আগে মনে করাবে (0 = বন্ধ):</translation>
    </message>
    <message>
        <source>Call Friday&apos;s Dhuhr Jumu&apos;ah</source>
        <translation>শুক্রবারের যোহরকে জুমা বলুন</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>%1 বাজছে</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>%1 বাকি</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>সবার উপরে রাখুন</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>স্থান</translation>
    </message>
    <message>
        <source>Hijri date</source>
        <translation>হিজরি তারিখ</translation>
    </message>
    <message>
        <source>Current prayer</source>
        <translation>বর্তমান নামাজ</translation>
    </message>
    <message>
        <source>Next prayer</source>
        <translation>পরবর্তী নামাজ</translation>
    </message>
    <message>
        <source>Time left to the next prayer</source>
        <translation>পরবর্তী নামাজের বাকি সময়</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>রমজান</translation>
    </message>
    <message>
        <source>%1 %2, passed</source>
        <translation>%1 %2, পেরিয়ে গেছে</translation>
    </message>
    <message>
        <source>%1 %2, now</source>
        <translation>%1 %2, এখন</translation>
    </message>
    <message>
        <source>%1 iqama %2</source>
        <translation>%1 জামাত %2</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Prayer Times</source>
        <translation>নামাজের সময়সূচি</translation>
    </message>
    <message>
        <source>Calculate this many days</source>
        <translation>এত দিনের হিসাব করুন</translation>
    </message>
    <message>
        <source>Calculate this many days.</source>
        <translation>এত দিনের হিসাব করুন।</translation>
    </message>
    <message>
        <source>Calculate Prayer Times</source>
        <translation>নামাজের সময় হিসাব করুন</translation>
    </message>
    <message>
        <source>Calculate prayer times using given date and number of days.</source>
        <translation>প্রদত্ত তারিখ ও দিনের সংখ্যা দিয়ে নামাজের সময় হিসাব করুন।</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Show settings.</source>
        <translation>সেটিংস দেখান।</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>আজ</translation>
    </message>
    <message>
        <source>Show the time left to the next prayer and today&apos;s times.</source>
        <translation>পরবর্তী নামাজের বাকি সময় ও আজকের সময়সূচি দেখান।</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>তারিখ</translation>
    </message>
    <message>
        <source>Prayer times report</source>
        <translation>নামাজের সময়ের প্রতিবেদন</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>ভিন্ন নামে সংরক্ষণ...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>প্রিন্ট...</translation>
    </message>
    <message>
        <source>Save Prayer Times</source>
        <translation>নামাজের সময়সূচি সংরক্ষণ</translation>
    </message>
    <message>
        <source>Text as shown, tab-separated (*.txt)</source>
        <translation>যেমন দেখানো, ট্যাব-বিভক্ত লেখা (*.txt)</translation>
    </message>
    <message>
        <source>CSV files, one row a day (*.csv)</source>
        <translation>CSV ফাইল, প্রতিদিন একটি সারি (*.csv)</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>%1 সংরক্ষণ করা যায়নি:
%2</translation>
    </message>
    <message>
        <source>Prayer times</source>
        <translation>নামাজের সময়সূচি</translation>
    </message>
    <message>
        <source>Could not print to %1:
%2</source>
        <translation>%1-এ প্রিন্ট করা যায়নি:
%2</translation>
    </message>
    <message>
        <source>the printer did not accept the document</source>
        <translation>প্রিন্টার নথিটি গ্রহণ করেনি</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>পৃষ্ঠা %1 / %2</translation>
    </message>
    <message>
        <source>Month...</source>
        <translation>মাস...</translation>
    </message>
    <message>
        <source>Show the prayer times of a whole month.</source>
        <translation>পুরো মাসের নামাজের সময়সূচি দেখান।</translation>
    </message>
    <message>
        <source>Prayer Times: %1</source>
        <translation>নামাজের সময়সূচি: %1</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>আগের</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>পরের</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>PDF হিসেবে সংরক্ষণ...</translation>
    </message>
    <message>
        <source>Prayer times of the month</source>
        <translation>মাসের নামাজের সময়সূচি</translation>
    </message>
    <message>
        <source>Ramadan</source>
        <translation>রমজান</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>no time</source>
        <translation>সময় নেই</translation>
    </message>
    <message>
        <source>The month cannot be computed with these settings:
%1</source>
        <translation>এই সেটিংস দিয়ে মাসটির হিসাব করা যাচ্ছে না:
%1</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF ফাইল (*.pdf)</translation>
    </message>
    <message>
        <source>Save the Month as PDF</source>
        <translation>মাসটি PDF হিসেবে সংরক্ষণ</translation>
    </message>
    <message>
        <source>Location Card</source>
        <translation>অবস্থান কার্ড</translation>
    </message>
    <message>
        <source>Is it in Europe?</source>
        <translation>এটি কি ইউরোপে?</translation>
    </message>
    <message>
        <source>Country Flag</source>
        <translation>দেশের পতাকা</translation>
    </message>
    <message>
        <source>About</source>
        <translation>সম্পর্কে</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>সংস্করণ</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Orvanta developers</source>
        <translation>কপিরাইট (C) 2026 Orvanta-র ডেভেলপারগণ</translation>
    </message>
    <message>
        <source>This program is freeware.</source>
        <translation>এই প্রোগ্রামটি ফ্রিওয়্যার।</translation>
    </message>
    <message>
        <source>You may use and share it freely</source>
        <translation>যেকোনো অবাণিজ্যিক উদ্দেশ্যে</translation>
    </message>
    <message>
        <source>for any non-commercial purpose.</source>
        <translation>আপনি এটি বিনামূল্যে ব্যবহার ও শেয়ার করতে পারেন।</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>সর্বস্বত্ব সংরক্ষিত।</translation>
    </message>
    <message>
        <source>----------------------------------------</source>
        <translation>----------------------------------------</translation>
    </message>
    <message>
        <source>The authors accept no responsibility</source>
        <translation>লেখকগণ এর ব্যবহারে উদ্ভূত</translation>
    </message>
    <message>
        <source>for any damage arising from its use</source>
        <translation>কোনো ক্ষতির দায় নেন না</translation>
    </message>
    <message>
        <source>and give no warranty of any kind,</source>
        <translation>এবং প্রকাশ্য বা অন্তর্নিহিত</translation>
    </message>
    <message>
        <source>express or implied.</source>
        <translation>কোনো ধরনের নিশ্চয়তা দেন না।</translation>
    </message>
    <message>
        <source>You use this program</source>
        <translation>এই প্রোগ্রামটি আপনি</translation>
    </message>
    <message>
        <source>entirely at your own risk.</source>
        <translation>সম্পূর্ণ নিজ দায়িত্বে ব্যবহার করবেন।</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>প্রোগ্রামের আইকন</translation>
    </message>
    <message>
        <source>Orvanta logo</source>
        <translation>Orvanta লোগো</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>দায়মুক্তি</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>একটি অপ্রত্যাশিত ত্রুটি ঘটেছে।</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.
Check that the file can be written and is not damaged; the next start uses the values it can read there.</source>
        <translation>সেটিংস %1-এ সংরক্ষণ করা যায়নি।
ফাইলটিতে লেখা যায় কিনা এবং সেটি ক্ষতিগ্রস্ত নয় তা পরীক্ষা করুন; পরের বার শুরুতে সেখান থেকে যে মানগুলো পড়া যায় সেগুলোই ব্যবহার হবে।</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>শুরু</translation>
    </message>
    <message>
        <source>Start Orvanta at login, in the tray</source>
        <translation>লগইনের সময় Orvanta ট্রেতে চালু করুন</translation>
    </message>
    <message>
        <source>Writes an entry in your autostart folder that starts Orvanta in the tray, without the About box or the main window; unticked, the entry is removed.</source>
        <translation>আপনার অটোস্টার্ট ফোল্ডারে একটি এন্ট্রি লেখে, যা “সম্পর্কে” বক্স বা মূল উইন্ডো ছাড়াই Orvanta-কে ট্রেতে চালু করে; টিক তুলে দিলে এন্ট্রিটি মুছে ফেলা হয়।</translation>
    </message>
    <message>
        <source>The login entry %1 could not be written: %2</source>
        <translation>লগইন এন্ট্রি %1 লেখা যায়নি: %2</translation>
    </message>
    <message>
        <source>The login entry %1 could not be removed.</source>
        <translation>লগইন এন্ট্রি %1 মুছে ফেলা যায়নি।</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>এর ফোল্ডার তৈরি করা যায়নি</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>ভাষা:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>সিস্টেমের ভাষা</translation>
    </message>
    <message>
        <source>Applies at once to every window, the report, the tray and printed pages. Saved CSV and JSON files keep English names.</source>
        <translation>প্রতিটি উইন্ডো, প্রতিবেদন, ট্রে ও মুদ্রিত পৃষ্ঠায় সঙ্গে সঙ্গে প্রযোজ্য হয়। সংরক্ষিত CSV ও JSON ফাইলে ইংরেজি নামই থাকে।</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>অঙ্ক</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>অঙ্ক:</translation>
    </message>
    <message>
        <source>The language&apos;s own</source>
        <translation>ভাষার নিজস্ব</translation>
    </message>
    <message>
        <source>Latin (0-9)</source>
        <translation>লাতিন (0-9)</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>ঘড়ি</translation>
    </message>
    <message>
        <source>Clock:</source>
        <translation>ঘড়ি:</translation>
    </message>
    <message>
        <source>24-hour</source>
        <translation>২৪ ঘণ্টা</translation>
    </message>
    <message>
        <source>12-hour</source>
        <translation>১২ ঘণ্টা</translation>
    </message>
</context>
</TS>
