#include "places/name_folding.h"
#include "support/qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace orvanta {
namespace {

TEST(FoldedName, WritesWhatIsTypedAsWorldDbWritesItsNames) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Zürich", u"zurich"},
        {u"ZÜRICH", u"zurich"},
        {u"São Paulo", u"sao paulo"},
        // The dotted capital I decomposes to I and a dot; the dotless i is
        // spelt out.
        {u"İstanbul", u"istanbul"},
        {u"Diyarbakır", u"diyarbakir"},
        {u"Łódź", u"lodz"},
        {u"Straße", u"strasse"},
        {u"Køge", u"koge"},
        {u"Москва", u"moskva"},
        {u"Щёлково", u"shchelkovo"},
        {u"Al Faḩāḩīl", u"al fahahil"},
        {u"Kawlchaw ‘E’", u"kawlchaw 'e'"},
        {u"Saint‐Denis", u"saint-denis"},
        {u"  New \t York ", u"new york"},
        // Scripts world.db does not transliterate stay as they are.
        {u"東京", u"東京"},
        {u"", u""},
    };
    for (const auto& [typed, folded] : cases) {
        EXPECT_EQ(foldedName(QString::fromUtf16(typed)), QString::fromUtf16(folded))
            << QString::fromUtf16(typed).toStdString();
    }
}

// The generator folds world.db's other names in Python; the program folds
// what is typed in C++. The shipped file's names must be the C++ fold of
// themselves, or a typed name could never meet them.
TEST(FoldedName, AgreesWithTheGeneratorsFoldOfTheShippedNames) {
    const QString worldDb = QStringLiteral(ORVANTA_WORLD_DB);
    ASSERT_TRUE(QFile::exists(worldDb)) << "data/build_world_db.sh builds it";
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(worldDb.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.get(), "SELECT name FROM Names", -1, &stmt, nullptr),
              SQLITE_OK);
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owned(stmt, &sqlite3_finalize);
    int rows = 0;
    int reported = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        const QString name =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        if (foldedName(name) != name && reported++ < 10) {
            ADD_FAILURE() << name.toStdString() << " folds to " << foldedName(name).toStdString();
        }
    }
    EXPECT_GT(rows, 10000);
}

} // namespace
} // namespace orvanta
