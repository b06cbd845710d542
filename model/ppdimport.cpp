#include "ppdimport.h"

#include <algorithm>
#include <cstring>

#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QVector>

#include "kchoice.h"
#include "koption.h"
#include "optionstore.h"
#include "ppdchoiceindex.h"
#include "ppdrules.h"

namespace {

QString utf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

bool hasPpdOption(ppd_file_t *ppd, const char *keyword)
{
    return ppdFindOption(ppd, keyword) != nullptr;
}

bool hasPpdAttr(ppd_file_t *ppd, const char *name)
{
    return ppdFindAttr(ppd, name, nullptr) != nullptr;
}

// Program-made options have no default: they are made after the defaults
// are marked, and a page selects their choice.
void addProgramOption(OptionStore *store, const QString &keyword, const QString &text)
{
    const QString no = QStringLiteral("False");
    const QString yes = QStringLiteral("True");
    auto *option = new kOption(keyword, text);
    option->addChoice(no, no);
    option->addChoice(yes, yes);
    store->addOption(option);
}

// ppdLocalize looks every group, option and choice up under names that
// begin with a language prefix ("de.", "pt_BR."); when no attribute name
// has a dot there is nothing to translate, and the costly walk is skipped.
bool hasLocalizedAttributes(ppd_file_t *ppd)
{
    for (int i = 0; i < ppd->num_attrs; ++i) {
        if (std::strchr(ppd->attrs[i]->name, '.'))
            return true;
    }
    return false;
}

// Each PPD option of a top-level group with the option made from it.
using ImportedOptions = QVector<QPair<const ppd_option_t *, kOption *>>;

// Step 3; with a list, each option goes into it as it is made.
void importOptions(ppd_file_t *ppd, OptionStore *store, ImportedOptions *imported)
{
    // Options of sub-groups are left out on purpose.
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t &group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const ppd_option_t &ppdOption = group.options[o];
            auto *option = new kOption(utf8(ppdOption.keyword), utf8(ppdOption.text));
            option->reserveChoices(ppdOption.num_choices);
            for (int c = 0; c < ppdOption.num_choices; ++c)
                option->addChoice(utf8(ppdOption.choices[c].choice), utf8(ppdOption.choices[c].text));
            option->setDefault(option->choiceByName(utf8(ppdOption.defchoice)));
            option->setFromPpd(true);
            store->addOption(option);
            if (imported)
                imported->append({&ppdOption, option});
        }
    }
}

// The imported options the store still holds: of a keyword given twice,
// the later.
ImportedOptions heldOptions(OptionStore *store, const ImportedOptions &imported)
{
    ImportedOptions held;
    held.reserve(imported.size());
    for (const auto &option : imported) {
        if (store->option(option.second->keyword()) == option.second)
            held.append(option);
    }
    return held;
}

// The same for a store filled by importOptions without a list.
ImportedOptions heldOptions(ppd_file_t *ppd, OptionStore *store)
{
    ImportedOptions held;
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t &group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o) {
            const ppd_option_t &ppdOption = group.options[o];
            kOption *option = store->option(utf8(ppdOption.keyword));
            if (option && option->choiceCount() == ppdOption.num_choices)
                held.append({&ppdOption, option});
        }
    }
    // Of a keyword given twice the later PPD option, the one the store's was made from.
    QSet<QLatin1String> seen;
    ImportedOptions last;
    for (auto option = held.crbegin(); option != held.crend(); ++option) {
        const QLatin1String keyword(option->first->keyword);
        if (!seen.contains(keyword)) {
            seen.insert(keyword);
            last.append(*option);
        }
    }
    std::reverse(last.begin(), last.end());
    return last;
}

// Step 4. What OptionStore::addConstraint does, on choices found by the
// PPD's bytes: an empty choice or an option of no top-level group finds
// none. All rules are matched first, so that each choice's partner list is
// allotted once, then the partners are added in the rules' order.
void importConstraints(ppd_file_t *ppd, const ImportedOptions &held)
{
    const PpdChoiceIndex index(held);
    QVector<QPair<int, int>> rules;
    rules.reserve(ppd->num_consts);
    QVector<int> partners(index.slotCount(), 0);
    for (int i = 0; i < ppd->num_consts; ++i) {
        const ppd_const_t &rule = ppd->consts[i];
        if ((!std::strcmp(rule.option1, "Coll") && !std::strcmp(rule.option2, "ZVCollate1"))
            || (!std::strcmp(rule.option1, "ZVCollate1") && !std::strcmp(rule.option2, "Coll")))
            continue;
        const int slot1 = index.find(rule.option1, rule.choice1);
        const int slot2 = slot1 < 0 ? -1 : index.find(rule.option2, rule.choice2);
        if (slot2 < 0)
            continue;
        rules.append({slot1, slot2});
        ++partners[slot1];
        ++partners[slot2];
    }
    for (int slot = 0; slot < partners.size(); ++slot) {
        if (partners.at(slot))
            index.choiceAt(slot)->reserveConflicts(partners.at(slot));
    }
    for (const auto &rule : qAsConst(rules)) {
        kChoice *choice1 = index.choiceAt(rule.first);
        kChoice *choice2 = index.choiceAt(rule.second);
        choice1->addConflict(choice2->owner(), choice2);
        choice2->addConflict(choice1->owner(), choice1);
    }
}

QPair<QString, QString> groupMember(const QString &keyword, const QString &choice)
{
    QString mapped;
    if (choice == QLatin1String("Bifold") || choice == QLatin1String("Trifold"))
        mapped = choice;
    else if (keyword == QLatin1String("Stpl") || keyword == QLatin1String("Pnch"))
        mapped = keyword;
    else
        return {keyword, choice};
    finishingKeywordToOption(mapped);
    return {mapped, QStringLiteral("True")};
}

// "*Kw1 Choice1 *Kw2 Choice2 ...": parts at every star, words at every
// single space, empty ones kept (two spaces make an empty word); a part of
// fewer than two words is skipped, words after the second are ignored.
QList<QPair<QString, QString>> groupMembers(const char *value)
{
    QList<QPair<QString, QString>> members;
    members.reserve(3);
    const char *part = value ? value : "";
    for (;;) {
        const char *partEnd = std::strchr(part, '*');
        if (!partEnd)
            partEnd = part + std::strlen(part);
        const char *space = static_cast<const char *>(std::memchr(part, ' ', partEnd - part));
        if (space) {
            const char *second = space + 1;
            const char *secondEnd = static_cast<const char *>(std::memchr(second, ' ', partEnd - second));
            if (!secondEnd)
                secondEnd = partEnd;
            members.append(groupMember(QString::fromUtf8(part, int(space - part)),
                                       QString::fromUtf8(second, int(secondEnd - second))));
        }
        if (!*partEnd)
            break;
        part = partEnd + 1;
    }
    return members;
}

} // namespace

void importPpd(ppd_file_t *ppd, OptionStore *store)
{
    if (!ppd || !store)
        return;
    if (hasLocalizedAttributes(ppd))
        ppdLocalize(ppd);
    importPpdFilters(ppd, store);
    store->setPpdKeywords(ppdTopLevelKeywords(ppd));
    // The PPD's constraints are matched on the options as they are made.
    ImportedOptions imported;
    importOptions(ppd, store, ppd->num_consts > 0 ? &imported : nullptr);
    if (ppd->num_consts > 0)
        importConstraints(ppd, heldOptions(store, imported));
    markDefaultChoices(store);
    addFinishingOptions(ppd, store);
    addCoverOptions(ppd, store);
    addJobOptions(ppd, store);
    addSuperWatermarkOption(ppd, store);
    addTpxOptions(store);
    addBuiltinConstraints(store);
    setOptionLevels(store);
    importGroupConstraints(ppd, store);
    addDerivedConstraints(store);
}

QStringList ppdTopLevelKeywords(ppd_file_t *ppd)
{
    QStringList keywords;
    for (int g = 0; g < ppd->num_groups; ++g) {
        const ppd_group_t &group = ppd->groups[g];
        for (int o = 0; o < group.num_options; ++o)
            keywords << QString::fromLatin1(group.options[o].keyword);
    }
    return keywords;
}

void importPpdFilters(ppd_file_t *ppd, OptionStore *store)
{
    // A substring test over the whole line, MIME type included.
    for (int i = 0; i < ppd->num_filters; ++i) {
        const QString line = utf8(ppd->filters[i]);
        if (line.contains(QLatin1String("ras")) || line.contains(QLatin1String("pdf")))
            store->setRasterOrPdfFilter(true);
    }
    store->setModelName(utf8(ppd->modelname));
}

void importPpdOptions(ppd_file_t *ppd, OptionStore *store)
{
    importOptions(ppd, store, nullptr);
}

void importPpdConstraints(ppd_file_t *ppd, OptionStore *store)
{
    if (ppd->num_consts > 0)
        importConstraints(ppd, heldOptions(ppd, store));
}

void markDefaultChoices(OptionStore *store)
{
    for (kOption *option : store->options()) {
        if (kChoice *choice = option->defaultChoice())
            option->select(choice);
    }
}

void addCoverOptions(ppd_file_t *ppd, OptionStore *store)
{
    if (!hasPpdOption(ppd, "CvrM"))
        return;
    addProgramOption(store, QStringLiteral("cCovBut"), QStringLiteral("Cover mode"));
    addProgramOption(store, QStringLiteral("cCovTRad"), QStringLiteral("Cover mode front"));
    addProgramOption(store, QStringLiteral("cCovBRad"), QStringLiteral("Cover mode front and back"));
    addProgramOption(store, QStringLiteral("cCovPOFO"), QStringLiteral("Cover mode front outside"));
    addProgramOption(store, QStringLiteral("cCovPOFI"), QStringLiteral("Cover mode front inside"));
    addProgramOption(store, QStringLiteral("cCovPOBO"), QStringLiteral("Cover mode back outside"));
    addProgramOption(store, QStringLiteral("cCovPOBI"), QStringLiteral("Cover mode back inside"));
    addProgramOption(store, QStringLiteral("cInsBut"), QStringLiteral("Page insert mode"));
    addProgramOption(store, QStringLiteral("cInsPrnF"), QStringLiteral("Page insert print onto front"));
    addProgramOption(store, QStringLiteral("cInsPrnB"), QStringLiteral("Page insert print onto back"));
    addProgramOption(store, QStringLiteral("cIntBut"), QStringLiteral("Transparency interleaving mode"));
    addProgramOption(store, QStringLiteral("cIntPrn"), QStringLiteral("Transparency print onto backing"));
    addCoverRules(store);
}

void addJobOptions(ppd_file_t *ppd, OptionStore *store)
{
    if (hasPpdOption(ppd, "ZVCollate1"))
        addProgramOption(store, QStringLiteral("cJobStore"), QStringLiteral("Job storage"));
    if (hasPpdOption(ppd, "ZqManagment"))
        addProgramOption(store, QStringLiteral("cJobAccount"), QStringLiteral("Job accounting"));
    if (hasPpdAttr(ppd, "SupportsUserLogin"))
        addProgramOption(store, QStringLiteral("cUserLogin"), QStringLiteral("User login"));
    if (hasPpdAttr(ppd, "JobFinishNotice"))
        addProgramOption(store, QStringLiteral("cEmail"), QStringLiteral("Email notification"));
    if (hasPpdAttr(ppd, "SupportsCustomJobName"))
        addProgramOption(store, QStringLiteral("cJobName"), QStringLiteral("Custom job name"));
    // The one attribute whose value counts, and only spelt exactly so.
    ppd_attr_t *privatePrint = ppdFindAttr(ppd, "SupportsPrivatePrint", nullptr);
    if (privatePrint && utf8(privatePrint->value) == QLatin1String("True"))
        addProgramOption(store, QStringLiteral("cPrivatePrint"), QStringLiteral("Private print"));
    if (hasPpdAttr(ppd, "SupportsCustomBox"))
        addProgramOption(store, QStringLiteral("cCustomBox"), QStringLiteral("Custom box"));
    addJobRule(store);
}

void addSuperWatermarkOption(ppd_file_t *ppd, OptionStore *store)
{
    if (hasPpdOption(ppd, "ZVSuperWatermark"))
        addProgramOption(store, QStringLiteral("cSuper"), QStringLiteral("Super Watermark"));
}

void addTpxOptions(OptionStore *store)
{
    const QString off = QCoreApplication::translate("QObject", "Off");
    const QString on = QCoreApplication::translate("QObject", "On");
    auto add = [&](const QString &keyword, const QString &text) {
        auto *option = new kOption(keyword, text);
        option->addChoice(QStringLiteral("Off"), off);
        option->addChoice(QStringLiteral("On"), on);
        store->addOption(option);
    };
    add(QStringLiteral("TPXToggle"), QStringLiteral("Pellion"));
    add(QStringLiteral("TPXDuplex"), QStringLiteral("Pellion Duplex"));
    add(QStringLiteral("TPXThriftink"), QStringLiteral("Pellion Thriftink"));
    add(QStringLiteral("TPXColorMode"), QStringLiteral("Pellion Color Mode"));
}

void finishingKeywordToOption(QString &text)
{
    if (text == QLatin1String("Bifold"))
        text = QStringLiteral("cBiFld");
    else if (text == QLatin1String("Trifold"))
        text = QStringLiteral("cTriFld");
    else if (text == QLatin1String("Stpl"))
        text = QStringLiteral("cStpl");
    else if (text == QLatin1String("Pnch"))
        text = QStringLiteral("cHole");
}

void importGroupConstraints(ppd_file_t *ppd, OptionStore *store)
{
    for (ppd_attr_t *attr = ppdFindAttr(ppd, "cupsUIConstraints", nullptr); attr;
         attr = ppdFindNextAttr(ppd, "cupsUIConstraints", nullptr)) {
        const QList<QPair<QString, QString>> members = groupMembers(attr->value);
        // The store takes lists of exactly three and drops the rest anyway.
        if (members.size() == 3)
            store->addGroupConstraint(members);
    }
    addBuiltinGroupConstraints(store);
}
