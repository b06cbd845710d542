// The browse counter that benchmarks link sees libcups's DNS-SD browses,
// with no avahi-daemon running (the client libcups opens fails, but it is
// opened): a destination list browses, the requests the panel may make in
// its place do not. Against the private cupsd that CUPS_SERVER names.
#include "browsecounter.h"

#include <QtTest>

#include <cups/cups.h>

#include <memory>

namespace {

struct HttpClose
{
    void operator()(http_t *http) const { httpClose(http); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;

Connection connectToCups()
{
    return Connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr));
}

// What each way of asking found: the names it listed.
QStringList listWith(const QString &way, http_t *http)
{
    QStringList names;
    if (way == QLatin1String("cupsGetDests2")) {
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(http, &dests);
        for (int i = 0; i < count; ++i)
            names << QString::fromUtf8(dests[i].name);
        cupsFreeDests(count, dests);
    } else if (way == QLatin1String("CUPS-Get-Printers")) {
        ipp_t *request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
        ipp_t *answer = cupsDoRequest(http, request, "/");
        for (ipp_attribute_t *attr = ippFindAttribute(answer, "printer-name", IPP_TAG_NAME); attr;
             attr = ippFindNextAttribute(answer, "printer-name", IPP_TAG_NAME))
            names << QString::fromUtf8(ippGetString(attr, 0, nullptr));
        ippDelete(answer);
    } else if (way == QLatin1String("cupsGetNamedDest")) {
        // The first queue the server has, by name.
        const QStringList all = listWith(QStringLiteral("CUPS-Get-Printers"), http);
        if (cups_dest_t *dest = all.isEmpty() ? nullptr : cupsGetNamedDest(http, all.first().toUtf8().constData(), nullptr)) {
            names << QString::fromUtf8(dest->name);
            cupsFreeDests(1, dest);
        }
    }
    return names;
}

} // namespace

class BrowseCounterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("CUPS_SERVER"), "CUPS_SERVER names no private cupsd");
    }

    void browsesCounted_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<bool>("browses");
        QTest::newRow("destination list") << QStringLiteral("cupsGetDests2") << true;
        QTest::newRow("printers asked over IPP") << QStringLiteral("CUPS-Get-Printers") << false;
        QTest::newRow("one destination by name") << QStringLiteral("cupsGetNamedDest") << false;
    }

    void browsesCounted()
    {
        QFETCH(QString, way);
        QFETCH(bool, browses);
        const Connection http = connectToCups();
        QVERIFY2(http, cupsLastErrorString());
        const int before = browseCount();
        const QStringList names = listWith(way, http.get());
        const int after = browseCount();
        // The call reached the server: it is no failure that did not browse.
        QVERIFY2(!names.isEmpty(), qPrintable(way + QStringLiteral(" listed nothing: ") + QString::fromUtf8(cupsLastErrorString())));
        if (browses)
            QVERIFY2(after > before, qPrintable(QStringLiteral("no browse counted for %1 (%2 before and after)").arg(way).arg(before)));
        else
            QCOMPARE(after, before);
    }
};

QTEST_GUILESS_MAIN(BrowseCounterTest)
#include "tst_browsecounter.moc"
