// SPDX-License-Identifier: BSD-3-Clause
#include "label/data/datasource.h"
#include "label/documentfile.h"
#include "label/labellimits.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

/// A label without items and with these sources.
QByteArray labelWith(const QByteArray &sources)
{
    return R"({"format": "vxlabel", "version": 6, "page": {"width": 60, "height": 30, "dpi": 300},
        "paper": "#ffffff", "inks": [{"name": "black", "color": "#000000"}], "items": [], "sources": )"
        + sources + '}';
}

LabelDocument loaded(const QByteArray &data)
{
    LoadResult result = DocumentFile::loadFromData(data, {});
    if (!result.document)
        qFatal("%s", qPrintable(result.problems.value(0).text()));
    return std::move(*result.document);
}

QByteArray saved(const LabelDocument &document, DocumentFormat format)
{
    Problems problems;
    const QByteArray data = DocumentFile::toData(document, format, problems);
    if (!problems.isEmpty())
        qFatal("%s", qPrintable(problems[0].text()));
    return data;
}

} // namespace

/// The data sources of documents.
class tst_DataSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void everyKindIsRead();
    void documentsKeepTheirSources();
    void sourcesFollowTheItemsOfBinaryDocuments();
    void whatIsNoSource_data();
    void whatIsNoSource();
    void binaryDocumentsNameTheByte();
    void limitsHold();
    void functionsAreNoRows();
};

void tst_DataSource::everyKindIsRead()
{
    const LabelDocument document = loaded(labelWith(R"([
        {"id": 0, "kind": "csv", "location": "prices.csv", "encoding": "windows-1252", "delimiter": ";"},
        {"id": 7, "kind": "json", "location": "data/prices.jsonl"},
        {"id": 2, "kind": "sql", "location": "sqlite:shop.db", "query": "SELECT * FROM shelf"},
        {"id": 3, "kind": "counter", "start": 1000, "step": -5, "form": "%06d"},
        {"id": 4, "kind": "date", "form": "dd.MM.yyyy", "days": 14},
        {"id": 5, "kind": "concatenation", "text": "${sku}-${lot}"}])"));
    using Kind = DataSource::Kind;
    const QList<DataSource> expected {
        { .id = 0,
            .kind = Kind::Csv,
            .location = u"prices.csv"_s,
            .encoding = u"windows-1252"_s,
            .delimiter = u";"_s },
        { .id = 7, .kind = Kind::Json, .location = u"data/prices.jsonl"_s },
        { .id = 2, .kind = Kind::Sql, .location = u"sqlite:shop.db"_s, .query = u"SELECT * FROM shelf"_s },
        { .id = 3, .kind = Kind::Counter, .form = u"%06d"_s, .start = 1000, .step = -5 },
        { .id = 4, .kind = Kind::Date, .form = u"dd.MM.yyyy"_s, .days = 14 },
        { .id = 5, .kind = Kind::Concatenation, .text = u"${sku}-${lot}"_s },
    };
    QCOMPARE(document.sources(), expected);
    QCOMPARE(DataSources::find(document.sources(), 7)->location, u"data/prices.jsonl"_s);
    QVERIFY(!DataSources::find(document.sources(), 1));
}

void tst_DataSource::documentsKeepTheirSources()
{
    const QByteArray text = saved(loaded(labelWith(R"([
        {"id": 2, "kind": "sql", "location": "sqlite:shop.db", "query": "SELECT 'ß'"},
        {"id": 3, "kind": "counter", "step": 2}, {"id": 4, "kind": "date"}])")),
        DocumentFormat::Json);
    QVERIFY(text.contains(QByteArray(R"(  "sources": [
    {
      "id": 2,
      "kind": "sql",
      "location": "sqlite:shop.db",
      "query": "SELECT 'ß'"
    },
    {
      "id": 3,
      "kind": "counter",
      "step": 2
    },
    {
      "id": 4,
      "kind": "date"
    }
  ],
)")));
    const QByteArray binary = saved(loaded(text), DocumentFormat::Binary);
    QCOMPARE(saved(loaded(binary), DocumentFormat::Json), text);
    QVERIFY(!saved(loaded(labelWith("[]")), DocumentFormat::Json).contains("sources"));
}

void tst_DataSource::sourcesFollowTheItemsOfBinaryDocuments()
{
    const QByteArray with
        = saved(loaded(labelWith(R"([{"id": 1, "kind": "json", "location": "a"}])")), DocumentFormat::Binary);
    const QByteArray without = saved(loaded(labelWith("[]")), DocumentFormat::Binary);
    QVERIFY(with.startsWith(without));
    QCOMPARE(with.sliced(without.size()),
        QByteArray("\0\0\0\x27", 4) + R"([{"id":1,"kind":"json","location":"a"}])");
}

void tst_DataSource::whatIsNoSource_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("problem");
    const auto row = [](const QByteArray &source, const QString &problem) {
        QTest::newRow(source.constData()) << source << u"/sources/0"_s + problem;
    };
    row("3", u": is a number, not an object"_s);
    row(R"({"kind": "date"})", u"/id: is missing; add a number"_s);
    row(R"({"id": 1.5, "kind": "date"})",
        u"/id: 1.5 is out of range; use a whole number from -2147483647 to 2147483647"_s);
    row(R"({"id": -1, "kind": "date"})", u"/id: -1 is no number of a source; use 0 or more"_s);
    row(R"({"id": 1})", u"/kind: is missing; add text"_s);
    row(R"({"id": 1, "kind": "cvs"})", u"/kind: \"cvs\" is no kind of source; did you mean \"csv\"?"_s);
    row(R"({"id": 1, "kind": "magic"})",
        u"/kind: \"magic\" is no kind of source; use one of csv, json, sql, counter, date, concatenation"_s);
    row(R"({"id": 1, "kind": "csv"})", u"/location: is missing; add text"_s);
    row(R"({"id": 1, "kind": "csv", "location": ""})",
        u"/location: is empty; name the file, or the URL of the database"_s);
    row(R"({"id": 1, "kind": "csv", "location": "a", "delimiter": "ab"})",
        u"/delimiter: \"ab\" is no delimiter; use one character of ASCII"_s);
    row(R"({"id": 1, "kind": "csv", "location": "a", "query": "b"})", u"/query: is unknown; remove it"_s);
    row(R"({"id": 1, "kind": "sql", "location": "sqlite:a", "query": ""})",
        u"/query: is empty; for example SELECT * FROM labels"_s);
    row(R"({"id": 1, "kind": "sql", "location": "postgresql://me:secret@host/db", "query": "TABLE x"})",
        u"/location: holds a password; take it out: whoever prints gives it by the environment or a file"_s);
    row(R"({"id": 1, "kind": "counter", "form": "%n"})",
        u"/form: \"%n\" is no form of a number; for example %05d"_s);
    row(R"({"id": 1, "kind": "counter", "start": 1e16})",
        u"/start: 10000000000000000 is out of range; "
        "use a whole number from -9007199254740991 to 9007199254740991"_s);
    row(R"({"id": 1, "kind": "date", "days": 36501})",
        u"/days: 36501 is out of range; use a number from -36500 to 36500"_s);
    row(R"({"id": 1, "kind": "concatenation", "text": ""})", u"/text: is empty; for example ${sku}-${lot}"_s);
}

void tst_DataSource::whatIsNoSource()
{
    QFETCH(QByteArray, source);
    QFETCH(QString, problem);
    const LoadResult result = DocumentFile::loadFromData(labelWith('[' + source + ']'), {});
    QVERIFY(!result.document);
    QCOMPARE(result.problems.size(), 1);
    QCOMPARE(result.problems[0].text(), problem);
}

void tst_DataSource::binaryDocumentsNameTheByte()
{
    const QByteArray plain = saved(loaded(labelWith("[]")), DocumentFormat::Binary);
    const auto problemOf = [&plain](const QByteArray &json) {
        const QByteArray length("\0\0\0", 3);
        const LoadResult result = DocumentFile::loadFromData(plain + length + char(json.size()) + json, {});
        return result.document ? u"none"_s : result.problems.value(0).text();
    };
    const QString byte = u"byte %1: "_s.arg(plain.size());
    QCOMPARE(problemOf(R"([{"id":1,"kind":"date"}])"), u"none"_s);
    QCOMPARE(problemOf(R"([{"kind":"date"}])"), byte + u"/sources/0/id is missing; add a number"_s);
    QVERIFY(problemOf("[}").startsWith(byte + u"line 1"_s));
    QCOMPARE(problemOf("[]").left(4), u"none"_s);
}

void tst_DataSource::limitsHold()
{
    QList<DataSource> sources;
    for (int i = 0; i < LabelLimits::MaxSources; ++i)
        sources.append({ .id = i, .kind = DataSource::Kind::Date });
    QCOMPARE(DataSources::problems(sources).size(), 0);
    sources.append({ .id = 1000, .kind = DataSource::Kind::Date });
    QCOMPARE(DataSources::problems(sources).value(0).what, u"65 sources"_s);

    DataSource text { .kind = DataSource::Kind::Concatenation,
        .text = QString(LabelLimits::MaxSourceText, u'x') };
    QCOMPARE(DataSources::problems({ text }).size(), 0);
    text.text += u'x';
    QCOMPARE(DataSources::problems({ text }).value(0).what, u"100001 characters"_s);

    QCOMPARE(DataSources::problems(
                 { { .id = 3, .kind = DataSource::Kind::Date }, { .id = 3, .kind = DataSource::Kind::Date } })
                 .value(0)
                 .text(),
        u"/sources/1/id: 3 is the id of another source, too; use one of its own"_s);
}

void tst_DataSource::functionsAreNoRows()
{
    using Kind = DataSource::Kind;
    for (const Kind kind : { Kind::Csv, Kind::Json, Kind::Sql })
        QVERIFY(!DataSource { .kind = kind }.isFunction());
    for (const Kind kind : { Kind::Counter, Kind::Date, Kind::Concatenation })
        QVERIFY(DataSource { .kind = kind }.isFunction());
}

QTEST_MAIN(tst_DataSource)
#include "tst_datasource.moc"
