/*
 * Adds the program's own rules to an OptionStore during a PPD import: pairwise conflicts from
 * fixed tables, PPD conflicts copied onto program-made finishing options, option levels,
 * three-member group rules, and rules derived from partners already present. Every rule goes
 * through OptionStore::addConstraint or addGroupConstraint, which silently drop a rule naming an
 * option or choice the store lacks. So the tables may name options that only some printers have.
 * Order matters as importPpd runs it: group rules need the levels set first, since
 * addGroupConstraint orders members by level. addDerivedConstraints compares levels and reads
 * partners added by every earlier step.
 */
#include "ppdrules.h"

#include <array>
#include <initializer_list>

#include <QHash>
#include <QStringList>
#include <QVector>

#include "kchoice.h"
#include "koption.h"
#include "optionstore.h"
#include "ppdimport.h"

namespace {

// Shared texts made once at load, since many rules below name these choices and keywords.
const QString True = QStringLiteral("True");
const QString False = QStringLiteral("False");
const QString None = QStringLiteral("None");
const QString Option18 = QStringLiteral("Option18");

// A pairwise rule by keywords and choice names. The tables below are made
// into texts once, not at every import.
struct Rule
{
    QString keyword1, choice1, keyword2, choice2;
};
using RuleTable = QVector<Rule>;

// Each row is keyword, choice, keyword, choice, read as Latin-1. Callers keep the result in a
// function-local static, so each table is built at its first use only.
RuleTable ruleTable(std::initializer_list<std::array<const char *, 4>> rows)
{
    RuleTable table;
    table.reserve(int(rows.size()));
    for (const auto &row : rows)
        table.append({QString::fromLatin1(row[0]), QString::fromLatin1(row[1]),
                      QString::fromLatin1(row[2]), QString::fromLatin1(row[3])});
    return table;
}

void addRules(OptionStore *store, const RuleTable &rules)
{
    for (const Rule &rule : rules)
        store->addConstraint(rule.keyword1, rule.choice1, rule.keyword2, rule.choice2);
}

// Sets keyword=choice against each partner, named by its option's keyword and its choice's name.
// addConstraint puts the conflict on both sides, and drops it when keyword or choice is missing.
void addAgainst(OptionStore *store, const QString &keyword, const QString &choice,
                const QList<OptionChoice> &partners)
{
    for (const OptionChoice &partner : partners)
        store->addConstraint(keyword, choice, partner.first->keyword(), partner.second->name());
}

// Empty when the option or the choice is missing, so callers need no check before handing the
// result to addAgainst or weakerPartners.
QList<OptionChoice> partnersOf(OptionStore *store, const QString &keyword, const QString &choiceName)
{
    kOption *option = store->option(keyword);
    kChoice *choice = option ? option->choiceByName(choiceName) : nullptr;
    return choice ? choice->conflicts() : QList<OptionChoice>();
}

// Partners of every choice but "None", each once.
QList<OptionChoice> partnersOfAllButNone(OptionStore *store, const QString &keyword)
{
    QList<OptionChoice> gathered;
    kOption *option = store->option(keyword);
    if (!option)
        return gathered;
    for (kChoice *choice : option->choices()) {
        if (choice->name() == None)
            continue;
        // A partner shared by several choices is gathered once, so addAgainst adds its rule once.
        for (const OptionChoice &partner : choice->conflicts()) {
            if (!gathered.contains(partner))
                gathered.append(partner);
        }
    }
    return gathered;
}

// Partners of keyword=choice whose option is weaker (a higher level) than
// the option they would be copied onto.
QList<OptionChoice> weakerPartners(OptionStore *store, const QString &keyword, const QString &choice,
                                   const kOption *than)
{
    QList<OptionChoice> weaker;
    // Strictly greater: a partner at the same level as than is skipped. Example: with than at
    // level 4 (TPXDuplex), a partner at level 5 (Resolution) is kept, while one at level 4 or
    // below is not.
    for (const OptionChoice &partner : partnersOf(store, keyword, choice)) {
        if (partner.first->level() > than->level())
            weaker.append(partner);
    }
    return weaker;
}

} // namespace

void addFinishingOptions(ppd_file_t *ppd, OptionStore *store)
{
    // Program options get False then True and no default. They are made after markDefaultChoices
    // has run, so none is selected until a page picks one.
    auto add = [store](const QString &keyword, const QString &text) {
        auto *option = new kOption(keyword, text);
        option->addChoice(False, False);
        option->addChoice(True, True);
        store->addOption(option);
    };
    // Both fold options come from the one FldA option, whose Bifold and Trifold choices are copied
    // onto them below.
    if (ppdFindOption(ppd, "FldA")) {
        add(QStringLiteral("cBiFld"), QStringLiteral("Bi-fold Mode"));
        add(QStringLiteral("cTriFld"), QStringLiteral("Tri-fold Mode"));
    }
    if (ppdFindOption(ppd, "Pnch"))
        add(QStringLiteral("cHole"), QStringLiteral("Punch Mode"));
    if (ppdFindOption(ppd, "Stpl"))
        add(QStringLiteral("cStpl"), QStringLiteral("Staple Mode"));
    copyFinishingRules(ppd, store);
}

void copyFinishingRules(ppd_file_t *ppd, OptionStore *store)
{
    // Only the PPD's own constraints exist yet, and no level is compared.
    if (ppdFindOption(ppd, "FldA")) {
        const QString cTriFld = QStringLiteral("cTriFld");
        const QString cBiFld = QStringLiteral("cBiFld");
        const QString fldA = QStringLiteral("FldA");
        // cBiFld=True and cTriFld=True take over every conflict of FldA's matching choice, so the
        // program's fold options meet the same rules as the PPD's. The two fold modes then exclude
        // each other.
        addAgainst(store, cBiFld, True, partnersOf(store, fldA, QStringLiteral("Bifold")));
        addAgainst(store, cTriFld, True, partnersOf(store, fldA, QStringLiteral("Trifold")));
        store->addConstraint(cTriFld, True, cBiFld, True);
    }
    // For Pnch and Stpl every choice but None means doing it, so the program's single True takes
    // the union of their conflicts.
    if (ppdFindOption(ppd, "Pnch"))
        addAgainst(store, QStringLiteral("cHole"), True, partnersOfAllButNone(store, QStringLiteral("Pnch")));
    if (ppdFindOption(ppd, "Stpl"))
        addAgainst(store, QStringLiteral("cStpl"), True, partnersOfAllButNone(store, QStringLiteral("Stpl")));
}

void addCoverRules(OptionStore *store)
{
    // A button's False conflicts with each of its detail options' True, so a detail can be on only
    // with its button. Cover mode and insert mode each exclude interleaving.
    static const RuleTable rules = ruleTable({
        {"cCovBut", "False", "cCovPOFI", "True"},
        {"cCovBut", "False", "cCovPOFO", "True"},
        {"cCovBut", "False", "cCovPOBI", "True"},
        {"cCovBut", "False", "cCovPOBO", "True"},
        {"cCovBRad", "False", "cCovPOBI", "True"},
        {"cCovBRad", "False", "cCovPOBO", "True"},
        {"cInsBut", "False", "cInsPrnF", "True"},
        {"cInsBut", "False", "cInsPrnB", "True"},
        {"cIntBut", "False", "cIntPrn", "True"},
        {"cCovBut", "True", "cIntBut", "True"},
        {"cInsBut", "True", "cIntBut", "True"},
    });
    addRules(store, rules);
}

void addJobRule(OptionStore *store)
{
    // Both options exist only when the PPD has ZqManagment and the SupportsUserLogin attribute.
    // Otherwise addConstraint drops this rule.
    store->addConstraint(QStringLiteral("cJobAccount"), True, QStringLiteral("cUserLogin"), True);
}

void addBuiltinConstraints(OptionStore *store)
{
    // Added before the MediaType rules below, and afterMediaType after them, so the rules reach
    // the store in that order.
    static const RuleTable beforeMediaType = ruleTable({
        {"cCovBut", "True", "ZVBooklet", "Left"},
        {"cInsBut", "True", "ZVBooklet", "Left"},
        {"cIntBut", "True", "ZVBooklet", "Left"},
        {"cCovBut", "True", "ZVBooklet", "Right"},
        {"cInsBut", "True", "ZVBooklet", "Right"},
        {"cIntBut", "True", "ZVBooklet", "Right"},
        {"cCovPOFI", "True", "Duplex", "None"},
        {"cCovPOBO", "True", "Duplex", "None"},
        {"cInsPrnB", "True", "Duplex", "None"},
    });
    static const RuleTable afterMediaType = ruleTable({
        {"cCovBut", "True", "Coll", "False"},
        {"cInsBut", "True", "Coll", "False"},
        {"cIntBut", "True", "Coll", "False"},
        {"cJobStore", "True", "Coll", "False"},
        {"cSuper", "True", "Coll", "False"},
        {"TPXToggle", "Off", "TPXDuplex", "On"},
        {"TPXToggle", "Off", "TPXThriftink", "On"},
        {"TPXToggle", "Off", "TPXColorMode", "On"},
        {"TPXDuplex", "On", "Duplex", "None"},
        {"TPXThriftink", "On", "Thft", "Off"},
        {"TPXColorMode", "On", "ColorModel", "CMYK"},
        {"TPXColorMode", "On", "ColorModel", "RGB"},
        {"TPXToggle", "On", "cJobAccount", "True"},
        {"TPXToggle", "On", "cUserLogin", "True"},
        {"TPXToggle", "On", "cJobStore", "True"},
        {"TPXToggle", "On", "cCovBut", "True"},
        {"TPXToggle", "On", "cInsBut", "True"},
        {"TPXToggle", "On", "cIntBut", "True"},
        {"Wren", "False", "Wflg", "True"},
        {"ColorModel", "Gray", "Wclr", "Red"},
        {"ColorModel", "Gray", "Wclr", "Green"},
        {"ColorModel", "Gray", "Wclr", "Blue"},
    });
    addRules(store, beforeMediaType);
    // Interleaving transparencies needs the transparency media type.
    const QString mediaTypeKeyword = QStringLiteral("MediaType");
    if (kOption *mediaType = store->option(mediaTypeKeyword)) {
        const QString cIntBut = QStringLiteral("cIntBut");
        // cIntBut=True is set against every other MediaType choice, one rule per choice, so only
        // Transparency stays open to it. A PPD without MediaType adds none.
        for (kChoice *choice : mediaType->choices()) {
            if (choice->name() != QLatin1String("Transparency"))
                store->addConstraint(cIntBut, True, mediaTypeKeyword, choice->name());
        }
    }
    addRules(store, afterMediaType);
}

void setOptionLevels(OptionStore *store)
{
    // Each keyword stands once, so the store's options may be walked instead
    // of the table: fewer lookups for all but the largest PPDs.
    static const QHash<QString, int> levels = [] {
        const struct { int level; const char *keywords; } table[] = {
            {0, "Option17 TPXToggle"},
            {1, "TPXThriftink TPXColorMode Option8 Option18 Option19 Option20 Option21 Option22 "
                "Option25 Option26 Option27 Option01"},
            {2, "InputSlot ColorModel Wren"},
            {3, "PageSize MediaType Crep Wclr Wang"},
            {4, "TPXDuplex"},
            {5, "Wflg Wtrans Cadj Duplex Thft Resolution RCM ZVBooklet"},
            {6, "cBiFld cTriFld cHole ZIR GBTn ZVGlossmode CaHueMaster CaHr CaHy CaHg CaHc CaHb "
                "CaHm Cast Cabt Cact CaCR CaMG CaYB Fold FldA Sep Stpl cStpl Pnch Rotate"},
            {7, "cCovBut cIntBut cInsBut ZVCollate1 cJobAccount cUserLogin cJobStore"},
            {8, "cCovTRad cCovBRad cCovPOFO cCovPOFI cCovPOBO cCovPOBI cInsPrnF cInsPrnB cIntPrn "
                "CvrM Pmed Tmed cSuper"},
            {9, "OutputBin ZVSuperWatermark"},
            {10, "Coll"},
        };
        QHash<QString, int> made;
        for (const auto &row : table) {
            const QStringList keywords = QString::fromLatin1(row.keywords).split(QLatin1Char(' '));
            for (const QString &keyword : keywords)
                made.insert(keyword, row.level);
        }
        return made;
    }();
    for (kOption *option : store->options()) {
        const auto level = levels.constFind(option->keyword());
        if (level != levels.constEnd())
            option->setLevel(*level);
    }
}

void addBuiltinGroupConstraints(OptionStore *store)
{
    using Members = QList<QPair<QString, QString>>;
    // Each list names three members, which addGroupConstraint orders by level. Example: ZVBooklet
    // (5), Option22 (1) and cStpl (6) make Option22 lead, ZVBooklet middle, and cStpl last, the
    // one blocked. A list naming anything the store lacks is dropped.
    static const Members rules[] = {
        {{"ZVBooklet", "Left"}, {"Option22", "False"}, {"cStpl", "True"}},
        {{"ZVBooklet", "Right"}, {"Option22", "False"}, {"cStpl", "True"}},
        {{"ZVBooklet", "None"}, {"PageSize", "Statement"}, {"cStpl", "True"}},
        {{"ZVBooklet", "None"}, {"PageSize", "A5"}, {"cStpl", "True"}},
    };
    for (const Members &members : rules)
        store->addGroupConstraint(members);
}

void addDerivedConstraints(OptionStore *store)
{
    const QString collKeyword = QStringLiteral("Coll");
    kOption *coll = store->option(collKeyword);
    kOption *option18 = store->option(Option18);
    // Option18=None takes Coll=False's partners that are weaker than Option18, level 1 from the
    // table above. So only options ranked below it inherit the rule.
    if (coll && option18 && coll->hasChoice(False))
        addAgainst(store, Option18, None, weakerPartners(store, collKeyword, False, option18));

    const QString duplexKeyword = QStringLiteral("Duplex");
    const QString tpxDuplexKeyword = QStringLiteral("TPXDuplex");
    kOption *duplex = store->option(duplexKeyword);
    kOption *tpxDuplex = store->option(tpxDuplexKeyword);
    // TPXDuplex=On inherits the conflicts of both two-sided Duplex choices, limited to options
    // weaker than TPXDuplex at level 4.
    if (duplex && tpxDuplex) {
        const QString on = QStringLiteral("On");
        addAgainst(store, tpxDuplexKeyword, on,
                   weakerPartners(store, duplexKeyword, QStringLiteral("DuplexTumble"), tpxDuplex));
        addAgainst(store, tpxDuplexKeyword, on,
                   weakerPartners(store, duplexKeyword, QStringLiteral("DuplexNoTumble"), tpxDuplex));
    }

    const QString collateKeyword = QStringLiteral("ZVCollate1");
    if (kOption *collate = store->option(collateKeyword)) {
        // Option18=None conflicts with every ZVCollate1 choice but None. It also conflicts with
        // private print and custom box, and addConstraint drops each rule whose member the store
        // lacks.
        for (kChoice *choice : collate->choices()) {
            if (choice->name() != None)
                store->addConstraint(Option18, None, collateKeyword, choice->name());
        }
    }
    store->addConstraint(Option18, None, QStringLiteral("cPrivatePrint"), True);
    store->addConstraint(Option18, None, QStringLiteral("cCustomBox"), True);
}
