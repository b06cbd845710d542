/*
 * Tests importPpd, which turns a PPD parsed by libcups into an OptionStore of kOption and kChoice
 * objects. The tests cover PPD options and their defaults, program-made c* and TPX* options, the
 * level table, filter and model data, and conflict partners from UIConstraints and
 * cupsUIConstraints. Fixtures come from the HALVANE_FIXTURES folder, or from importText, which
 * puts test lines after a fixed head. Each import gives a new store that the test owns through a
 * QScopedPointer. Blocking tests mark choices through owner()->select and then ask
 * isConstrained().
 */
#include <QtTest>

#include <cups/ppd.h>

#include "kchoice.h"
#include "koption.h"
#include "optionstore.h"
#include "ppdimport.h"

namespace {

// Returns null when libcups cannot open or parse the file, otherwise a new store that the caller
// owns. The PPD is closed as soon as the import ends, so the tests only pass if the store relies
// on nothing inside ppd_file_t after importPpd.
OptionStore *importFile(const QString &path)
{
    ppd_file_t *ppd = ppdOpenFile(QFile::encodeName(path).constData());
    if (!ppd)
        return nullptr;
    auto *store = new OptionStore;
    importPpd(ppd, store);
    ppdClose(ppd);
    return store;
}

// libcups's parser never fills sub-groups, so the variants fixture gets one
// by hand: the last two options of its first group become a sub-group.
OptionStore *importWithSubgroup(const QString &path)
{
    ppd_file_t *ppd = ppdOpenFile(QFile::encodeName(path).constData());
    // Needs a first group with at least two options. A parsed PPD that falls short is closed
    // before null is returned.
    if (!ppd || ppd->num_groups < 1 || ppd->groups[0].num_options < 2) {
        if (ppd)
            ppdClose(ppd);
        return nullptr;
    }
    ppd_group_t &group = ppd->groups[0];
    // The sub-group is a local value, so group.subgroups may point to it only while importPpd
    // runs.
    ppd_group_t subgroup = {};
    qstrcpy(subgroup.name, "Finisher");
    qstrcpy(subgroup.text, "Finisher");
    subgroup.num_options = 2;
    // Shares the last two entries of the group's option array rather than copying them. The
    // group's count drops by two, so those options appear only in the sub-group.
    subgroup.options = group.options + group.num_options - 2;
    group.num_options -= 2;
    group.num_subgroups = 1;
    group.subgroups = &subgroup;

    auto *store = new OptionStore;
    importPpd(ppd, store);

    // Restores the group as libcups parsed it before ppdClose, so the close handles the original
    // array and never sees the local sub-group.
    group.num_options += 2;
    group.num_subgroups = 0;
    group.subgroups = nullptr;
    ppdClose(ppd);
    return store;
}

// Only ppd-variants.ppd gets the hand-made sub-group; every other fixture is imported as parsed.
OptionStore *importFixture(const QString &name)
{
    const QString path = QStringLiteral(HALVANE_FIXTURES "/") + name;
    if (name == QLatin1String("ppd-variants.ppd"))
        return importWithSubgroup(path);
    return importFile(path);
}

// A small PPD made of a fixed head and the given lines.
OptionStore *importText(const QByteArray &lines)
{
    // The temporary file is deleted when this function returns, after importFile has read it.
    QTemporaryFile file;
    if (!file.open())
        return nullptr;
    // Every text PPD gets this head: a Duplex option with None and DuplexNoTumble, default None,
    // and the model name "Quorvan Text". The Duplex option is what the constraint tests refer to.
    file.write("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
               "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n"
               "*PCFileName: \"QTEXT.PPD\"\n*Manufacturer: \"Quorvan\"\n"
               "*ModelName: \"Quorvan Text\"\n*NickName: \"Quorvan Text\"\n"
               "*OpenUI *Duplex/Two-Sided: PickOne\n*DefaultDuplex: None\n"
               "*Duplex None/Off: \"\"\n*Duplex DuplexNoTumble/Long edge: \"\"\n"
               "*CloseUI: *Duplex\n");
    file.write(lines);
    // Closing flushes the writes before libcups opens the file by name.
    file.close();
    return importFile(file.fileName());
}

// Sorted, so results compare against sorted expected lists whatever order the store keeps.
QStringList programMade(OptionStore *store)
{
    QStringList keywords;
    for (kOption *option : store->options()) {
        if (!option->isFromPpd())
            keywords << option->keyword();
    }
    keywords.sort();
    return keywords;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Takes "Keyword=Choice". Returns null when the option or the choice is missing; value() yields an
// empty string if there is no "=".
kChoice *choiceOf(OptionStore *store, const QString &entry)
{
    const QStringList parts = entry.split('=');
    kOption *option = store->option(parts.value(0));
    return option ? option->choiceByName(parts.value(1)) : nullptr;
}

// Keeps the order of conflicts(), so comparisons with this list check order unless both sides are
// sorted.
QStringList partnerNames(kChoice *choice)
{
    QStringList names;
    for (const OptionChoice &partner : choice->conflicts())
        names << partner.first->keyword() + '=' + partner.second->name();
    return names;
}

// Already in sorted order, so it can stand alone as an expected value from programMade.
const QStringList tpx{"TPXColorMode", "TPXDuplex", "TPXThriftink", "TPXToggle"};

} // namespace

class TestPpdImport : public QObject
{
    Q_OBJECT

private slots:
    // A null PPD must add nothing to the store, and a null store must not crash.
    void nullPpdIsRefused()
    {
        OptionStore store;
        importPpd(nullptr, &store);
        QVERIFY(store.options().isEmpty());
        importPpd(nullptr, nullptr);
    }

    void programMadeOptions_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("minimal: only print accounting") << "ppd-minimal.ppd" << tpx;
        // programMade sorts its result, so this list is sorted together with tpx.
        QTest::newRow("rich: every one")
            << "ppd-rich.ppd"
            << sorted(QStringList{"cBiFld", "cTriFld", "cHole", "cStpl", "cCovBut", "cCovTRad",
                                  "cCovBRad", "cCovPOFO", "cCovPOFI", "cCovPOBO", "cCovPOBI",
                                  "cInsBut", "cInsPrnF", "cInsPrnB", "cIntBut", "cIntPrn",
                                  "cJobStore", "cJobAccount", "cUserLogin", "cEmail", "cJobName",
                                  "cPrivatePrint", "cCustomBox", "cSuper"} + tpx);
        // Stpl and FldA live in a sub-group: not imported, yet their
        // program-made options are made.
        QTest::newRow("variants: sub-group options count")
            << "ppd-variants.ppd" << sorted(QStringList{"cBiFld", "cTriFld", "cStpl"} + tpx);
    }
    // Each program-made option has no default and no mark, and its first two choices are named
    // Off/On for TPX options and False/True otherwise. The first choice's text equals its name.
    // cCovBRad is checked only where the fixture makes it.
    void programMadeOptions()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, expected);
        QScopedPointer<OptionStore> store(importFixture(fixture));
        QVERIFY(store);
        QCOMPARE(programMade(store.data()), expected);
        for (const QString &keyword : expected) {
            kOption *option = store->option(keyword);
            QVERIFY(!option->defaultChoice());
            QVERIFY(!option->markedChoice());
            const QStringList names{option->choices().at(0)->name(), option->choices().at(1)->name()};
            QCOMPARE(names, keyword.startsWith("TPX") ? QStringList({"Off", "On"})
                                                      : QStringList({"False", "True"}));
            QCOMPARE(option->choices().at(0)->text(), names.at(0));
        }
        QCOMPARE(store->option("TPXToggle")->text(), QString("Pellion"));
        if (store->option("cCovBRad"))
            QCOMPARE(store->option("cCovBRad")->text(), QString("Cover mode front and back"));
    }

    void attributeConditions_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("expected");
        // Only "True", spelled this way, makes cPrivatePrint; the lower-case row below makes
        // nothing beyond tpx.
        QTest::newRow("private print True") << QByteArray("*SupportsPrivatePrint: True\n")
                                            << sorted(QStringList{"cPrivatePrint"} + tpx);
        QTest::newRow("private print true") << QByteArray("*SupportsPrivatePrint: true\n") << tpx;
        // For user login the value does not matter: "False" still makes the option.
        QTest::newRow("user login False still counts")
            << QByteArray("*SupportsUserLogin: False\n") << sorted(QStringList{"cUserLogin"} + tpx);
        // Any value makes these three, here "x" for each.
        QTest::newRow("custom box, job name, notice")
            << QByteArray("*SupportsCustomBox: x\n*SupportsCustomJobName: x\n*JobFinishNotice: x\n")
            << sorted(QStringList{"cCustomBox", "cJobName", "cEmail"} + tpx);
    }
    void attributeConditions()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, expected);
        QScopedPointer<OptionStore> store(importText(lines));
        QVERIFY(store);
        QCOMPARE(programMade(store.data()), expected);
    }

    void filterFlag_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("flag");
        // The flag follows from the cupsFilter lines: a raster MIME type or a lower-case "pdf" in
        // the filter name sets it, upper case does not count, and any cupsFilter line can set it.
        QTest::newRow("no filter") << QByteArray() << false;
        QTest::newRow("postscript") << QByteArray("*cupsFilter: \"application/vnd.cups-postscript 0 zelfilter_F\"\n") << false;
        QTest::newRow("raster MIME type") << QByteArray("*cupsFilter: \"application/vnd.cups-raster 0 zelfilter_F\"\n") << true;
        QTest::newRow("pdf filter name") << QByteArray("*cupsFilter: \"application/vnd.cups-postscript 0 zelfilter_pdf_F\"\n") << true;
        QTest::newRow("upper case does not count") << QByteArray("*cupsFilter: \"application/vnd.cups-RASTER 0 ZELFILTER_PDF\"\n") << false;
        QTest::newRow("second line") << QByteArray("*cupsFilter: \"application/vnd.cups-postscript 0 zelfilter_F\"\n"
                                                   "*cupsFilter: \"image/x 0 zelfilter_ras_F\"\n") << true;
    }
    void filterFlag()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, flag);
        QScopedPointer<OptionStore> store(importText(lines));
        QVERIFY(store);
        QCOMPARE(store->hasRasterOrPdfFilter(), flag);
        // ModelName and NickName in the head both read "Quorvan Text", so either one yields this.
        QCOMPARE(store->modelName(), QString("Quorvan Text"));
    }

    void ppdOptionsChoicesAndDefaults()
    {
        QScopedPointer<OptionStore> variants(importFixture("ppd-variants.ppd"));
        QVERIFY(variants);
        // Options of the sub-group are not imported, yet cStpl exists (see programMadeOptions). It
        // has no conflicts, because there is no imported Stpl to copy them from.
        QVERIFY(!variants->option("Stpl"));
        QVERIFY(!variants->option("FldA"));
        QVERIFY2(variants->option("cStpl")->choiceByName("True")->conflicts().isEmpty(),
                 "nothing to copy from a sub-group's Stpl");
        kOption *duplex = variants->option("Duplex");
        QVERIFY(duplex->isFromPpd());
        QCOMPARE(duplex->text(), QString("Two-Sided"));
        QCOMPARE(duplex->choices().at(1)->text(), QString("Long edge"));
        // After import the mark equals the PPD's default choice.
        QCOMPARE(duplex->defaultChoice()->name(), QString("DuplexNoTumble"));
        QCOMPARE(duplex->markedChoice(), duplex->defaultChoice());
        QVERIFY(variants->hasRasterOrPdfFilter());
        QCOMPARE(variants->modelName(), QString("Quorvan Variants Test"));

        QScopedPointer<OptionStore> minimal(importFixture("ppd-minimal.ppd"));
        kOption *pageSize = minimal->option("PageSize");
        QStringList names;
        for (kChoice *choice : pageSize->choices())
            names << choice->name();
        QCOMPARE(names, QStringList({"A4", "Letter"}));
        // minimal's PageSize default names no choice it has, so the option has neither a default
        // nor a mark.
        QVERIFY2(!pageSize->defaultChoice(), "the default names no choice");
        QVERIFY(!pageSize->markedChoice());
        QVERIFY(!minimal->hasRasterOrPdfFilter());
    }

    // Partners stay in the order of their first rule, each once, however
    // often and on whichever side a rule comes again; Duplex=DuplexNoTumble
    // gets more partners than a short list holds, and the rules copied from
    // it follow its order.
    void constraintPartnersKeepTheirOrder()
    {
        // Tray gets 24 choices, T0 to T23, which is more than a short list holds.
        QByteArray lines = "*OpenUI *Tray/Tray: PickOne\n*DefaultTray: T0\n";
        for (int i = 0; i < 24; ++i)
            lines += "*Tray T" + QByteArray::number(i) + "/Tray: \"\"\n";
        lines += "*CloseUI: *Tray\n";
        QStringList trays;
        for (int k = 0; k < 24; ++k) {
            // 7 and 24 share no factor: every tray once, in no sorted order.
            const QByteArray tray = "T" + QByteArray::number(k * 7 % 24);
            lines += "*UIConstraints: *Duplex DuplexNoTumble *Tray " + tray + "\n"
                     "*UIConstraints: *Tray " + tray + " *Duplex DuplexNoTumble\n";
            trays << "Tray=" + tray;
        }
        // The same pairs again in reverse order; they must not reorder the partners or repeat
        // them.
        for (int i = 23; i >= 0; --i)
            lines += "*UIConstraints: *Tray T" + QByteArray::number(i) + " *Duplex DuplexNoTumble\n";
        // T7 gains a second partner, Duplex=None, and one more repeat of DuplexNoTumble.
        lines += "*UIConstraints: *Tray T7 *Duplex None\n*UIConstraints: *Duplex DuplexNoTumble *Tray T7\n";

        QScopedPointer<OptionStore> store(importText(lines));
        QVERIFY(store);
        // Exactly 24 partners, in the order of their first rule.
        QCOMPARE(partnerNames(choiceOf(store.data(), "Duplex=DuplexNoTumble")), trays);
        // T7 lists DuplexNoTumble first, then None, then TPXDuplex=On.
        QCOMPARE(partnerNames(choiceOf(store.data(), "Tray=T7")),
                 QStringList({"Duplex=DuplexNoTumble", "Duplex=None", "TPXDuplex=On"}));
        // TPXDuplex=On ends with the trays, in DuplexNoTumble's order.
        QCOMPARE(partnerNames(choiceOf(store.data(), "TPXDuplex=On")),
                 QStringList({"TPXToggle=Off", "Duplex=None"}) + trays);
    }

    // A constraint binds the choices the store finds by name: of a name
    // given twice the first choice, of a keyword given twice (Stack, in two
    // groups) the later option, which the store holds.
    void constraintsBindTheChoicesTheStoreFinds()
    {
        // T1 appears twice in Tray. Stack is opened in groups A and B, with Up in each. The only
        // rule pairs T1 with Stack Up.
        QScopedPointer<OptionStore> store(importText(
            "*OpenGroup: A/A\n*OpenUI *Tray/Tray: PickOne\n*DefaultTray: T1\n"
            "*Tray T1/First: \"\"\n*Tray T2/Second: \"\"\n*Tray T1/First again: \"\"\n"
            "*CloseUI: *Tray\n"
            "*OpenUI *Stack/Stacker: PickOne\n*DefaultStack: Up\n*Stack Up/Up: \"\"\n*CloseUI: *Stack\n"
            "*CloseGroup: A\n"
            "*OpenGroup: B/B\n*OpenUI *Stack/Stacker again: PickOne\n*DefaultStack: Down\n"
            "*Stack Down/Down: \"\"\n*Stack Up/Up: \"\"\n*CloseUI: *Stack\n*CloseGroup: B\n"
            "*UIConstraints: *Tray T1 *Stack Up\n"));
        QVERIFY(store);
        kOption *tray = store->option("Tray");
        kOption *stack = store->option("Stack");
        // The store holds the later Stack, the one from group B.
        QCOMPARE(stack->text(), QString("Stacker again"));
        // Only the first T1 (index 0) takes the rule; the second T1, at index 2, stays free.
        QCOMPARE(tray->choices().at(0)->conflicts(),
                 QList<OptionChoice>({{stack, stack->choiceByName("Up")}}));
        QVERIFY(tray->choices().at(2)->conflicts().isEmpty());
        // The partner is group B's Up and the first T1, seen from the other side.
        QCOMPARE(stack->choiceByName("Up")->conflicts(), QList<OptionChoice>({{tray, tray->choices().at(0)}}));
    }

    void levels_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("level");
        // Expected levels from the rich fixture. 99 stands for a keyword the table lacks,
        // program-made ones included.
        QTest::newRow("Option17") << "Option17" << 0;
        QTest::newRow("TPXToggle") << "TPXToggle" << 0;
        QTest::newRow("Option01") << "Option01" << 1;
        QTest::newRow("ColorModel") << "ColorModel" << 2;
        QTest::newRow("MediaType") << "MediaType" << 3;
        QTest::newRow("TPXDuplex") << "TPXDuplex" << 4;
        QTest::newRow("ZVBooklet") << "ZVBooklet" << 5;
        QTest::newRow("cStpl") << "cStpl" << 6;
        QTest::newRow("cJobStore") << "cJobStore" << 7;
        QTest::newRow("cSuper") << "cSuper" << 8;
        QTest::newRow("OutputBin") << "OutputBin" << 9;
        QTest::newRow("Coll") << "Coll" << 10;
        QTest::newRow("not in the table") << "ZqManagment" << 99;
        QTest::newRow("program-made, not in the table") << "cEmail" << 99;
    }
    void levels()
    {
        QFETCH(QString, keyword);
        QFETCH(int, level);
        QScopedPointer<OptionStore> store(importFixture("ppd-rich.ppd"));
        QCOMPARE(store->option(keyword)->level(), level);
    }

    // Keywords of the level table match exactly: "Wtyp" is not "WTyp".
    void levelSpellings_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("level");
        // Read from ppd-threeway.ppd. QVERIFY runs first, so a missing option fails the test
        // instead of being dereferenced.
        QTest::newRow("Wtyp") << "Wtyp" << 99;
        QTest::newRow("Wang") << "Wang" << 3;
        QTest::newRow("Crep") << "Crep" << 3;
        QTest::newRow("Resolution") << "Resolution" << 5;
        QTest::newRow("cTriFld") << "cTriFld" << 6;
    }
    void levelSpellings()
    {
        QFETCH(QString, keyword);
        QFETCH(int, level);
        QScopedPointer<OptionStore> store(importFixture("ppd-threeway.ppd"));
        QVERIFY(store->option(keyword));
        QCOMPARE(store->option(keyword)->level(), level);
    }

    // Conflict partners that the copying and derived rules must produce.
    void copiedPartners_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("partners");
        // These partners come from the rich fixture's copying and derived rules, not only from
        // lines written in the PPD.
        QTest::newRow("cBiFld gets FldA=Bifold's partners")
            << "cBiFld=True" << QStringList{"Duplex=DuplexTumble", "cTriFld=True", "TPXDuplex=On"};
        QTest::newRow("cHole: partners of Pnch but None, once")
            << "cHole=True" << QStringList{"MediaType=Transparency"};
        QTest::newRow("cStpl") << "cStpl=True" << QStringList{"MediaType=Transparency"};
        QTest::newRow("Option18=None: weaker partners of Coll=False and the fixed ones")
            << "Option18=None"
            << QStringList{"OutputBin=Lower", "cCovBut=True", "cInsBut=True", "cIntBut=True",
                           "cJobStore=True", "cSuper=True", "ZVCollate1=Proof", "ZVCollate1=Store",
                           "cPrivatePrint=True", "cCustomBox=True"};
        QTest::newRow("TPXDuplex=On: weaker partners of both duplex choices")
            << "TPXDuplex=On"
            << QStringList{"TPXToggle=Off", "Duplex=None", "FldA=Bifold", "cBiFld=True"};
        QTest::newRow("Coll=False vs ZVCollate1 skipped")
            << "ZVCollate1=Proof" << QStringList{"Option18=None"};
    }
    // Both sides are sorted: these rows check which partners exist, not their order.
    void copiedPartners()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, partners);
        QScopedPointer<OptionStore> store(importFixture("ppd-rich.ppd"));
        kChoice *target = choiceOf(store.data(), choice);
        QVERIFY(target);
        QCOMPARE(sorted(partnerNames(target)), sorted(partners));
    }

    // Blocks after the given selections, each a re-marking, in order.
    void blockedAfterSelecting_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QStringList>("selections");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("blocked");
        // Importing alone blocks nothing; the rules take effect only when a choice is marked.
        QTest::newRow("rules wait for the next marking")
            << "ppd-rich.ppd" << QStringList{} << "cIntBut=True" << false;
        QTest::newRow("media type re-marked blocks interleave")
            << "ppd-rich.ppd" << QStringList{"MediaType=Plain"} << "cIntBut=True" << true;
        QTest::newRow("transparency allows interleave")
            << "ppd-rich.ppd" << QStringList{"MediaType=Transparency"} << "cIntBut=True" << false;
        QTest::newRow("interleave blocks no media type")
            << "ppd-rich.ppd" << QStringList{"cIntBut=True"} << "MediaType=Plain" << false;
        // Both sides are at equal levels, and the option marked here blocks the other.
        QTest::newRow("cover vs interleave, equal levels")
            << "ppd-rich.ppd" << QStringList{"cIntBut=True"} << "cCovBut=True" << true;
        QTest::newRow("accounting toggle off blocks thriftink on")
            << "ppd-rich.ppd" << QStringList{"TPXToggle=Off"} << "TPXThriftink=On" << true;
        QTest::newRow("accounting toggle on blocks job storage")
            << "ppd-rich.ppd" << QStringList{"TPXToggle=On"} << "cJobStore=True" << true;
        QTest::newRow("PPD rule Coll/ZVCollate1 skipped")
            << "ppd-rich.ppd" << QStringList{"ZVCollate1=Store"} << "Coll=True" << false;
        QTest::newRow("PPD rule between Coll and another option kept")
            << "ppd-rich.ppd" << QStringList{"OutputBin=Lower"} << "Coll=False" << true;
        // Booklet and no booklet unit together block staples; the next row shows that either alone
        // does not.
        QTest::newRow("built-in three-way: booklet, no booklet unit, staple")
            << "ppd-rich.ppd" << QStringList{"ZVBooklet=Left", "Option22=False"} << "cStpl=True" << true;
        QTest::newRow("built-in three-way needs both")
            << "ppd-rich.ppd" << QStringList{"ZVBooklet=Left", "Option22=True"} << "cStpl=True" << false;
        QTest::newRow("cupsUIConstraints with mapped keywords")
            << "ppd-rich.ppd" << QStringList{"Duplex=DuplexNoTumble", "cBiFld=True"} << "cStpl=True" << true;
        // Of two options at the same level, the one later in the rule is blocked.
        QTest::newRow("cupsUIConstraints: two equal levels, the later is blocked")
            << "ppd-variants.ppd" << QStringList{"InputSlot=Manual", "Duplex=DuplexNoTumble"}
            << "Resolution=1200dpi" << true;
        QTest::newRow("cupsUIConstraints: member without choice still maps")
            << "ppd-variants.ppd" << QStringList{"InputSlot=Tray1", "Duplex=None"} << "cStpl=True" << true;
        QTest::newRow("cupsUIConstraints of two members: no rule")
            << "ppd-variants.ppd" << QStringList{"InputSlot=Manual"} << "Duplex=None" << false;
        QTest::newRow("cupsUIConstraints with two spaces: no rule")
            << "ppd-variants.ppd" << QStringList{"InputSlot=Tray1", "cTriFld=True"}
            << "Resolution=600dpi" << false;
        QTest::newRow("PPD rule with an empty choice adds nothing")
            << "ppd-rich.ppd" << QStringList{"Option8=False"} << "Duplex=DuplexTumble" << false;
        QTest::newRow("PPD rule beside it is kept")
            << "ppd-rich.ppd" << QStringList{"Option8=False"} << "Duplex=DuplexNoTumble" << true;
        QTest::newRow("cupsUIConstraints: Trifold as the choice maps")
            << "ppd-threeway.ppd" << QStringList{"InputSlot=Manual", "Resolution=600dpi"}
            << "cTriFld=True" << true;
        QTest::newRow("cupsUIConstraints: Stpl without a choice maps")
            << "ppd-threeway.ppd" << QStringList{"ColorModel=Gray", "MediaType=Thick"}
            << "cStpl=True" << true;
        QTest::newRow("cupsUIConstraints: Pnch with a choice it lacks maps")
            << "ppd-threeway.ppd" << QStringList{"ColorModel=Gray", "Duplex=DuplexTumble"}
            << "cHole=True" << true;
        QTest::newRow("cupsUIConstraints: one of two marked blocks nothing")
            << "ppd-threeway.ppd" << QStringList{"ColorModel=Gray"} << "cHole=True" << false;
        QTest::newRow("cupsUIConstraints of two members, both marked")
            << "ppd-threeway.ppd" << QStringList{"MediaType=Transparency", "Duplex=DuplexTumble"}
            << "MediaType=Transparency" << false;
        QTest::newRow("cupsUIConstraints of four members: no rule")
            << "ppd-threeway.ppd"
            << QStringList{"PageSize=Letter", "InputSlot=Tray2", "Resolution=1200dpi"}
            << "Duplex=DuplexNoTumble" << false;
        QTest::newRow("cupsUIConstraints: two spaces make an empty choice")
            << "ppd-threeway.ppd" << QStringList{"PageSize=Letter", "InputSlot=Tray2"}
            << "cBiFld=True" << false;
        QTest::newRow("cupsUIConstraints of equal levels: the last member")
            << "ppd-threeway.ppd" << QStringList{"Wang=45", "MediaType=Transparency"}
            << "Crep=True" << true;
        QTest::newRow("cupsUIConstraints of equal levels: one marked blocks nothing")
            << "ppd-threeway.ppd" << QStringList{"Wang=45"} << "MediaType=Transparency" << false;
        QTest::newRow("rule naming a sub-group option adds nothing")
            << "ppd-variants.ppd" << QStringList{"InputSlot=Manual", "Duplex=None"} << "cStpl=True" << false;
    }
    // Selections are marked in their listed order, each through its owner. QVERIFY2 names any
    // entry the store lacks.
    void blockedAfterSelecting()
    {
        QFETCH(QString, fixture);
        QFETCH(QStringList, selections);
        QFETCH(QString, target);
        QFETCH(bool, blocked);
        QScopedPointer<OptionStore> store(importFixture(fixture));
        QVERIFY(store);
        for (const QString &selection : selections) {
            kChoice *choice = choiceOf(store.data(), selection);
            QVERIFY2(choice, qPrintable(selection));
            choice->owner()->select(choice);
        }
        kChoice *choice = choiceOf(store.data(), target);
        QVERIFY2(choice, qPrintable(target));
        // isConstrained() is read after all selections are marked.
        QCOMPARE(choice->isConstrained(), blocked);
    }

    void finishingKeywords_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("Bifold") << "Bifold" << "cBiFld";
        QTest::newRow("Trifold") << "Trifold" << "cTriFld";
        QTest::newRow("Stpl") << "Stpl" << "cStpl";
        QTest::newRow("Pnch") << "Pnch" << "cHole";
        QTest::newRow("other") << "bifold" << "bifold";
    }
    void finishingKeywords()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        // Changes the string in place; a name outside the four, or in another case, is left as it
        // is.
        finishingKeywordToOption(in);
        QCOMPARE(in, out);
    }
};

// The tests need no GUI, so a core application is enough.
QTEST_GUILESS_MAIN(TestPpdImport)
#include "tst_ppdimport.moc"
