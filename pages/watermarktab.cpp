/*
 * Builds the watermark settings page: option-bound lists for text, font, size, colour, angle,
 * style and fill, a repeat box and a super-watermark list. Custom watermarks are kept in
 * customWatermarks as a name mapped to a record of list indexes and a repeat flag. They come from
 * the printer's stored setting lines, or from a "Custom." PPD default when none are stored. They
 * are listed after a separator in the text list and written back through getExtraOptions. New,
 * Save and Delete edit that map, then refreshWatermarkList rebuilds the list and
 * updateCustomWatermarkButtons sets button states and tab order. reload fills everything with
 * widget signals blocked and calls the selection and section handlers directly.
 */
#include "watermarktab.h"

#include "localelanguage.h"
#include "optionstore.h"
#include "pagewidgets.h"
#include "settingsfile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMultiHash>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QSignalBlocker>

namespace {
const QString customPrefix = QStringLiteral("Custom.");

// The printer's own texts in English: never listed as custom watermarks.
const char *const reservedNames[] = {"CONFIDENTIAL", "ORIGINAL", "COPY", "DO NOT PHOTOCOPY",
                                     "DRAFT", "FINAL", "PROOF"};
// The choice names of those texts: a PPD default among them is no custom one.
const char *const builtInChoiceNames[] = {"Confidential", "Original", "Copy", "DoNotPhotoCopy",
                                          "Draft", "Final", "Proof"};

// A record field, the option it stands for and the page's list of it.
struct RecordField {
    const char *field;
    const char *keyword;
    ComboBoxEx *WatermarkTab::*list;
};
const RecordField listFields[] = {{"font", "Wfnt", &WatermarkTab::cmbBxWFnt},
                                  {"size", "Wsze", &WatermarkTab::cmbBxWsze},
                                  {"color", "Wclr", &WatermarkTab::cmbBxClr},
                                  {"angle", "Wang", &WatermarkTab::cmbBxWang},
                                  {"style", "Wtrans", &WatermarkTab::cmbBxWtrans},
                                  {"fill", "Wtyp", &WatermarkTab::cmbBxWtyp}};

// The page's lists when no record says otherwise.
const int defaultFont = 0;
// These are list indexes, not choice names, used for a text without a record and by
// resetCustomFields.
const int defaultSize = 8;
const int defaultColor = 3;
const int defaultAngle = 23;
const int defaultStyle = 0;
const int defaultFill = 0;

// Exact, case-sensitive comparison with the printer's built-in choice names.
bool isBuiltInChoiceName(const QString &name)
{
    for (const char *builtIn : builtInChoiceNames) {
        if (name == QLatin1String(builtIn))
            return true;
    }
    return false;
}

// The custom text a PPD default stands for: "Custom.Memo" is Memo. Empty
// for any other default, so no record comes from a name of another kind.
QString customDefaultText(const QString &defaultName)
{
    if (!defaultName.startsWith(customPrefix))
        return QString();
    return defaultName.mid(customPrefix.size());
}

// In another language the printer's texts are translated, and a translated
// text must no more become a custom watermark than the English one.
bool printerTextsTranslated()
{
    return !isEnglishLocale(QLocale::system().name());
}
}

// buildUi connects the page's own handlers before connectWidgets adds the base class's, so the
// page's handlers run first.
WatermarkTab::WatermarkTab(QWidget *dialog)
    : Tab(dialog)
{
    customWatermarks.clear();
    buildUi();
    connectWidgets();
    layOut();
}

void WatermarkTab::setTabName()
{
    pageTitle = tr("Watermark");
    pageTitle = tabName();
}

void WatermarkTab::buildUi()
{
    pageTitle = tr("Watermark");

    butNewCustomWatermark = new QPushButton(tr("New"), this);
    butSaveCustomWatermark = new QPushButton(tr("Save"), this);
    butDeleteCustomWatermark = new QPushButton(tr("Delete"), this);
    lblWtxt = newCaption(this, withColon(tr("Text")), QStringLiteral("lblWtxt"));
    cmbBxWtxt = newComboBox(this, QString());
    lblWFnt = newCaption(this, withColon(tr("Font")), QStringLiteral("lblWFnt"));
    cmbBxWFnt = newComboBox(this, QStringLiteral("cmbBxWFnt"));
    lblWSze = newCaption(this, withColon(tr("Size")), QStringLiteral("lblWSze"));
    cmbBxWsze = newComboBox(this, QStringLiteral("cmbBxWsze"));
    lblWClr = newCaption(this, withColon(tr("Color")), QStringLiteral("lblWClr"));
    cmbBxClr = newComboBox(this, QStringLiteral("cmbBxClr"));
    lblWang = newCaption(this, withColon(tr("Angle")), QStringLiteral("lblWang"));
    cmbBxWang = newComboBox(this, QStringLiteral("cmbBxWang"));
    lblWtrans = newCaption(this, withColon(tr("Style")), QStringLiteral("lblWtrans"));
    cmbBxWtrans = newComboBox(this, QStringLiteral("cmbBxWtrans"));
    lblWtyp = newCaption(this, withColon(tr("Fill")), QStringLiteral("lblWtyp"));
    cmbBxWtyp = newComboBox(this, QStringLiteral("cmbBxWtyp"));
    lblCustomWatermark = newCaption(this, tr("Custom watermark:"), QStringLiteral("lblCustomWatermark"));
    lnEditCustomWatermark = new QLineEdit(this);
    // Names longer than 32 characters cannot be typed.
    lnEditCustomWatermark->setMaxLength(32);
    chkBxWFlg = new QCheckBox(tr("Repeat watermark"), this);
    chkButWatermark = new ZelCheckBoxButton(this, tr("Watermark"), QIcon(QStringLiteral(":/icons/watermark")));
    lblWatermark = newCaption(this, tr("Watermark/Stamp"), QStringLiteral("lblWatermark"));
    chkButSuperWatermark =
        new ZelCheckBoxButton(this, tr("Super watermark"), QIcon(QStringLiteral(":/icons/super-watermark")));
    lblSuperWatermark =
        newCaption(this, withColon(tr("Super watermark")), QStringLiteral("lblSuperWatermark"));
    cmbBxSuperWatermark = newComboBox(this, QStringLiteral("cmbBxSuperWatermark"));

    // Each watermark control is registered as a dependent of the watermark button with no default
    // of its own.
    for (QWidget *dependent : std::initializer_list<QWidget *>{
             butNewCustomWatermark, butSaveCustomWatermark, butDeleteCustomWatermark, lblWtxt, cmbBxWtxt,
             lblWFnt, cmbBxWFnt, lblWSze, cmbBxWsze, lblWClr, cmbBxClr, lblWang, cmbBxWang, lblWtrans,
             cmbBxWtrans, lblWtyp, cmbBxWtyp, lblCustomWatermark, lnEditCustomWatermark, chkBxWFlg})
        chkButWatermark->addDependent(dependent, noDefault);
    chkButSuperWatermark->addDependent(lblSuperWatermark, noDefault);
    // Unlike the caption, the super list has "None" as its default.
    chkButSuperWatermark->addDependent(cmbBxSuperWatermark, tr("None"));

    optionWidgets.insert(QStringLiteral("Wren"), chkButWatermark);
    optionWidgets.insert(QStringLiteral("Wtxt"), cmbBxWtxt);
    optionWidgets.insert(QStringLiteral("Wfnt"), cmbBxWFnt);
    optionWidgets.insert(QStringLiteral("Wsze"), cmbBxWsze);
    optionWidgets.insert(QStringLiteral("Wclr"), cmbBxClr);
    optionWidgets.insert(QStringLiteral("Wang"), cmbBxWang);
    optionWidgets.insert(QStringLiteral("Wtrans"), cmbBxWtrans);
    optionWidgets.insert(QStringLiteral("Wtyp"), cmbBxWtyp);
    optionWidgets.insert(QStringLiteral("Wflg"), chkBxWFlg);
    optionWidgets.insert(QStringLiteral("cSuper"), chkButSuperWatermark);
    // Only so a reload blocks its signals: the base class neither loads,
    // connects nor collects a line edit.
    optionWidgets.insert(QStringLiteral("cCustom"), lnEditCustomWatermark);
    optionWidgets.insert(QStringLiteral("ZVSuperWatermark"), cmbBxSuperWatermark);

    labelWidgets.insert(QStringLiteral("Wren"), chkButWatermark);
    labelWidgets.insert(QStringLiteral("Wtxt"), lblWtxt);
    labelWidgets.insert(QStringLiteral("Wfnt"), lblWFnt);
    labelWidgets.insert(QStringLiteral("Wsze"), lblWSze);
    labelWidgets.insert(QStringLiteral("Wclr"), lblWClr);
    labelWidgets.insert(QStringLiteral("Wang"), lblWang);
    labelWidgets.insert(QStringLiteral("Wtrans"), lblWtrans);
    labelWidgets.insert(QStringLiteral("Wtyp"), lblWtyp);
    labelWidgets.insert(QStringLiteral("Wflg"), chkBxWFlg);
    labelWidgets.insert(QStringLiteral("ZVSuperWatermark"), lblSuperWatermark);

    // The watermark button's dependents stay as they are when it is loaded;
    // the page switches its section itself.
    checkBoxButtons << chkButSuperWatermark;

    // Before the base class's connections: the page's handlers run first.
    connect(lnEditCustomWatermark, SIGNAL(textChanged(QString)), this, SLOT(handleCustomWatermarkTextEdit()));
    connect(butNewCustomWatermark, SIGNAL(clicked()), this, SLOT(createNewCustomWatermark()));
    connect(butDeleteCustomWatermark, SIGNAL(clicked()), this, SLOT(deleteCustomWatermark()));
    connect(butSaveCustomWatermark, SIGNAL(clicked()), this, SLOT(editCustomWatermark()));
    connect(cmbBxWtxt, SIGNAL(currentIndexChanged(QString)), this, SLOT(handleWatermarkSelection(QString)));
    connect(chkButWatermark, SIGNAL(toggled(bool)), this, SLOT(toggleWatermarkSection(bool)));
    connect(chkButSuperWatermark, SIGNAL(toggled(bool)), this, SLOT(toggleSuperWatermark(bool)));

    // No line break either: the name goes into one line of the settings file.
    customTextValidator = new QRegExpValidator(QRegExp(QStringLiteral("\\S[^#\\r\\n]*"), Qt::CaseSensitive), this);
    lnEditCustomWatermark->setValidator(customTextValidator);

    butNewCustomWatermark->setAccessibleName(QStringLiteral("butNewCustomWatermark"));
    butSaveCustomWatermark->setAccessibleName(QStringLiteral("butSaveCustomWatermark"));
    butDeleteCustomWatermark->setAccessibleName(QStringLiteral("butDeleteCustomWatermark"));
    lnEditCustomWatermark->setAccessibleName(QStringLiteral("lnEditCustomWatermark"));
    chkBxWFlg->setAccessibleName(QStringLiteral("chkBxWFlg"));
    chkButWatermark->setAccessibleName(QStringLiteral("chkButWatermark"));
    chkButSuperWatermark->setAccessibleName(QStringLiteral("chkButSuperWatermark"));
}

void WatermarkTab::layOut()
{
    const Qt::Alignment leftBottom = Qt::AlignLeft | Qt::AlignBottom;
    const Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;

    auto *inner = new QGridLayout;
    inner->addWidget(lblWFnt, 0, 0);
    inner->addWidget(cmbBxWFnt, 1, 0);
    inner->addWidget(lblWSze, 0, 1);
    inner->addWidget(cmbBxWsze, 1, 1);
    inner->addWidget(lblWClr, 2, 0);
    inner->addWidget(cmbBxClr, 3, 0);
    inner->addWidget(lblWang, 2, 1);
    inner->addWidget(cmbBxWang, 3, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(butNewCustomWatermark);
    buttons->addWidget(butDeleteCustomWatermark);
    buttons->addWidget(butSaveCustomWatermark);

    // Parented to the page, this grid becomes the page's layout; the inner grid and button row are
    // nested in it.
    auto *grid = new QGridLayout(this);
    // The page's own contents margins frame it, as on every page.
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lblWatermark, 0, 0, 1, 2);
    grid->addWidget(chkButWatermark, 1, 0, 2, 1);
    grid->addWidget(lblWtxt, 1, 1, 1, 2, leftBottom);
    grid->addWidget(cmbBxWtxt, 2, 1, 1, 2, leftTop);
    grid->addLayout(inner, 3, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(lblWtrans, 4, 1, 1, 1, leftBottom);
    grid->addWidget(cmbBxWtrans, 5, 1, 1, 1, leftTop);
    grid->addWidget(lblWtyp, 6, 1, 1, 1, leftBottom);
    grid->addWidget(cmbBxWtyp, 7, 1, 1, 1, leftTop);
    grid->addWidget(lblCustomWatermark, 8, 1, 1, 2, leftBottom);
    grid->addWidget(lnEditCustomWatermark, 9, 1, 1, 2, leftTop);
    grid->addWidget(chkBxWFlg, 10, 1, 1, 2, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addLayout(buttons, 11, 1, 1, 2, Qt::AlignLeft);
    grid->addWidget(newLine(QFrame::HLine), 12, 0, 1, 3);
    grid->addWidget(chkButSuperWatermark, 13, 0, 2, 1);
    grid->addWidget(lblSuperWatermark, 13, 1);
    grid->addWidget(cmbBxSuperWatermark, 14, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(17, 1);
}

// ---- the Tab operations ----------------------------------------------------

void WatermarkTab::addCustomConstraints()
{
    // Skipped unless both options exist and are valid. Otherwise each of Red, Green and Blue is
    // constrained against the Gray colour model.
    kOption *colorModel = optionFor(QStringLiteral("ColorModel"));
    kOption *color = optionFor(QStringLiteral("Wclr"));
    if (!colorModel || !color || !colorModel->isValid() || !color->isValid())
        return;
    for (const char *colored : {"Red", "Green", "Blue"})
        currentOptionStore->addConstraint(QStringLiteral("ColorModel"), QStringLiteral("Gray"),
                                          QStringLiteral("Wclr"), QString::fromLatin1(colored));
}

QIcon WatermarkTab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-watermark"));
}

QIcon WatermarkTab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-watermark-constraint"));
}

bool WatermarkTab::isSupported()
{
    return storeHasBoundOption();
}

bool WatermarkTab::hasOption(const char *keyword) const
{
    return optionFor(QString::fromLatin1(keyword)) != nullptr;
}

// Constraints are added before any marking. The libcups "Custom" item is removed and Black added
// after the lists are loaded from the options, but before the custom store fills the text list.
// Because signals are blocked, the selection and section handlers are called directly, the section
// last so its enabling sees the final lists.
void WatermarkTab::reload()
{
    if (!currentOptionStore)
        return;
    blockWidgetSignals(true);
    addCustomConstraints();
    customConstraintWidgets->clear();
    loadSuperWatermark();
    setTabName();
    updateLabels();
    loadWidgetsFromOptions();
    lnEditCustomWatermark->clear();
    customWatermarks.clear();
    removeCustomItem();
    addBlackColorItem();
    loadCustomWatermarkStore();
    handleWatermarkSelection(cmbBxWtxt->currentText());
    markAllOptions();
    toggleWatermarkSection(chkButWatermark->isChecked());
    blockWidgetSignals(false);
}

void WatermarkTab::resetUnsupported()
{
    // No text and no custom watermarks, as the page was built: another
    // printer's watermark must not reach this one's settings.
    blockWidgetSignals(true);
    // Held until the function returns, so clearing the name does not run
    // updateCustomWatermarkButtons.
    const QSignalBlocker nameBlocker(lnEditCustomWatermark);
    chkButWatermark->setChecked(false);
    cmbBxWtxt->clear();
    lnEditCustomWatermark->clear();
    customWatermarks.clear();
    blockWidgetSignals(false);
}

// Collecting first runs editCustomWatermark, which stores the current controls as a record. A
// custom name then replaces the bound "Wtxt" with its printer form, while reserved names keep the
// bound value.
QHash<QString, QString> WatermarkTab::getOptions()
{
    options.clear();
    if (!currentOptionStore)
        return options;
    // The collector asks every page for these before the extra settings,
    // where the shown controls are kept: keeping them first lets "Wtxt" be
    // the text the page shows afterwards, a name typed without New included.
    keepShownControlsForCollecting();
    collectBoundOptions();
    // An unchecked super button that can be switched on stands for none.
    if (hasOption("ZVSuperWatermark") && chkButSuperWatermark->isEnabled() && !chkButSuperWatermark->isChecked())
        options.insert(QStringLiteral("ZVSuperWatermark"), QStringLiteral("None"));
    const QString text = cmbBxWtxt->currentText();
    if (isCustomWatermark(text))
        options.insert(QStringLiteral("Wtxt"), CustomWatermarkFormat::printerForm(text));
    return options;
}

QHash<QString, QString> WatermarkTab::getExtraOptions()
{
    // Several values under one key: the collector keeps every one.
    QMultiHash<QString, QString> settings;
    if (!hasOption("Wtxt"))
        return settings;
    keepShownControlsForCollecting();
    // Each record becomes its own "CustomWatermarkStore" line.
    for (auto it = customWatermarks.constBegin(); it != customWatermarks.constEnd(); ++it)
        settings.insert(QStringLiteral("CustomWatermarkStore"), CustomWatermarkFormat::storedLine(it.key(), it.value()));
    const QString shown = cmbBxWtxt->currentText();
    // Recorded only when the shown text has a record, so a printer text without a record leaves no
    // selection setting.
    if (customWatermarks.contains(shown))
        settings.insert(QStringLiteral("CustomWatermarkSet"), shown);
    return settings;
}

// The controls are kept under the typed name, or under the shown text when the field is empty, and
// only while the section is on.
void WatermarkTab::keepShownControlsForCollecting()
{
    if (hasOption("Wtxt") && chkButWatermark->isChecked())
        editCustomWatermark();
}

// Only these captions are reset here; the rest keep the texts set in buildUi.
void WatermarkTab::retranslateUi()
{
    setTabName();
    lblCustomWatermark->setText(tr("Custom watermark:"));
    butNewCustomWatermark->setText(tr("New"));
    butSaveCustomWatermark->setText(tr("Save"));
    butDeleteCustomWatermark->setText(tr("Delete"));
}

// ---- the page's own steps --------------------------------------------------

void WatermarkTab::resetCustomFields()
{
    lnEditCustomWatermark->clear();
    chkBxWFlg->setChecked(false);
    // Index 0 of the text list is the first printer choice, ahead of the separator and the custom
    // names.
    cmbBxWtxt->setCurrentIndex(0);
    cmbBxWFnt->setCurrentIndex(defaultFont);
    cmbBxWsze->setCurrentIndex(defaultSize);
    cmbBxClr->setCurrentIndex(defaultColor);
    cmbBxWang->setCurrentIndex(defaultAngle);
    cmbBxWtrans->setCurrentIndex(defaultStyle);
    cmbBxWtyp->setCurrentIndex(defaultFill);
}

// Black is added when there is no "Wclr" option or it has exactly one choice;
// handleWatermarkSelection uses a record's colour only when the list has four entries.
void WatermarkTab::addBlackColorItem()
{
    if (!hasOption("Wren"))
        return;
    kOption *color = optionFor(QStringLiteral("Wclr"));
    if (!color || color->choiceCount() == 1)
        cmbBxClr->addItem(tr("Black"));
}

void WatermarkTab::loadSuperWatermark()
{
    // Without the option the button is forced unchecked and disabled, and getOptions adds no
    // "None".
    if (!hasOption("ZVSuperWatermark")) {
        chkButSuperWatermark->setChecked(false);
        chkButSuperWatermark->setEnabled(false);
    } else {
        chkButSuperWatermark->setEnabled(true);
    }
}

// Item text is compared exactly and case-sensitively with the translated word, so only that choice
// is removed.
void WatermarkTab::removeCustomItem()
{
    // libcups gives an option with custom values a choice of that name.
    const int item = cmbBxWtxt->findText(tr("Custom"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (item >= 0)
        cmbBxWtxt->removeItem(item);
}

// ---- sections ----------------------------------------------------------------

void WatermarkTab::toggleWatermarkSection(bool checked)
{
    // Switching off resets the custom fields before "Wren" becomes False, and finally leaves the
    // text list on index 0.
    if (!currentOptionStore)
        return;
    if (!checked)
        resetCustomFields();
    currentOptionStore->selectChoice(QStringLiteral("Wren"), checked ? QStringLiteral("True") : QStringLiteral("False"));

    lblWtxt->setEnabled(checked);
    cmbBxWtxt->setEnabled(checked);
    enableDetail(cmbBxWFnt, lblWFnt, checked);
    enableDetail(cmbBxWsze, lblWSze, checked);

    // With "ColorModel" the colour list follows the section and its item count. Without it, the
    // list stays disabled on Black.
    if (hasOption("ColorModel")) {
        // Without "Wclr" the list may still hold the added black to show.
        enableDetail(cmbBxClr, lblWClr, checked);
    } else {
        // A printer without colour prints the watermark black.
        cmbBxClr->setEnabled(false);
        lblWClr->setEnabled(false);
        selectBlackColor();
    }

    if (checked) {
        updateCustomWatermarkButtons();
        handleWatermarkSelection(cmbBxWtxt->currentText());
    } else {
        cmbBxWtxt->setCurrentIndex(0);
        // A reload switches the section off without the button's own
        // disabling: New, Save and Delete follow the emptied field.
        updateCustomWatermarkButtons();
    }

    enableDetail(cmbBxWang, lblWang, checked);
    enableDetail(cmbBxWtrans, lblWtrans, checked);
    enableDetail(cmbBxWtyp, lblWtyp, checked);
    lblCustomWatermark->setEnabled(checked);
    lnEditCustomWatermark->setEnabled(checked);
    // The repeat box is its own caption: off without "Wflg", as the load left it.
    chkBxWFlg->setEnabled(checked && hasOption("Wflg"));
}

// For example, an empty font list stays disabled with its caption even when the section is
// checked.
void WatermarkTab::enableDetail(ComboBoxEx *list, QLabel *caption, bool checked)
{
    // A list whose option the printer lacks is empty: nothing to choose.
    const bool enabled = checked && list->count() > 0;
    list->setEnabled(enabled);
    caption->setEnabled(enabled);
}

// If no Black item exists, findText gives -1 and the colour list ends with no selection.
void WatermarkTab::selectBlackColor()
{
    cmbBxClr->setCurrentIndex(cmbBxClr->findText(tr("Black"), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void WatermarkTab::toggleSuperWatermark(bool checked)
{
    // Unchecking returns the super list to its first item.
    if (hasOption("ZVSuperWatermark") && !checked)
        cmbBxSuperWatermark->setCurrentIndex(0);
}

// ---- custom watermarks -----------------------------------------------------

bool WatermarkTab::isReservedWatermarkName(const QString &name) const
{
    for (const char *reserved : reservedNames) {
        if (name == QLatin1String(reserved))
            return true;
    }
    if (!printerTextsTranslated())
        return false;
    kOption *text = optionFor(QStringLiteral("Wtxt"));
    if (!text)
        return false;
    // libcups's choice for custom texts is no printer text: the list drops it.
    const QString customChoice = tr("Custom");
    const QList<kChoice *> choices = text->choices();
    for (const kChoice *choice : choices) {
        if (choice->text() == name && choice->text() != customChoice)
            return true;
    }
    return false;
}

// A name is custom only if it has a record and is not a printer text, so a record kept under a
// printer text still counts as not custom.
bool WatermarkTab::isCustomWatermark(const QString &text) const
{
    return customWatermarks.contains(text) && !isReservedWatermarkName(text);
}

// reload clears the map first, so this reads the settings. Stored lines win; only when there are
// none does a "Custom." default such as "Custom.Memo" become one record named Memo.
void WatermarkTab::loadCustomWatermarkStore()
{
    if (customWatermarks.isEmpty()) {
        const QStringList stored = readSettingValues(currentOptionStore->printerName(),
                                                     QStringLiteral("CustomWatermarkStore"));
        if (stored.isEmpty()) {
            kOption *text = optionFor(QStringLiteral("Wtxt"));
            if (!text)
                return;
            const QString defaultName = text->defaultName();
            const QString name = customDefaultText(defaultName);
            if (!isBuiltInChoiceName(defaultName) && !name.isEmpty()) {
                CustomWatermark record;
                for (const RecordField &field : listFields) {
                    kOption *option = optionFor(QString::fromLatin1(field.keyword));
                    if (!option)
                        continue;
                    // Each field gets the index of its option's default in the page's list, or -1
                    // when that name is not listed; options the printer lacks are skipped.
                    record.insert(QString::fromLatin1(field.field),
                                  (this->*field.list)->findText(option->defaultName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
                }
                kOption *repeat = optionFor(QStringLiteral("Wflg"));
                // Repeat is 1 unless a "Wflg" option exists with the default "False", so a printer
                // without the option records 1.
                record.insert(QStringLiteral("repeat"),
                              repeat && repeat->defaultName() == QLatin1String("False") ? 0 : 1);
                customWatermarks.insert(name, record);
            }
        }
        for (const QString &value : stored) {
            QString name;
            CustomWatermark record;
            // An empty name would show as a second separator.
            if (CustomWatermarkFormat::parseStoredLine(value, &name, &record) && !name.isEmpty())
                customWatermarks.insert(name, record);
        }
    }
    refreshWatermarkList();
    updateCustomWatermarkButtons();
}

void WatermarkTab::refreshWatermarkList()
{
    int separator = -1;
    // Counting down and overwriting keeps the lowest non-zero index with empty text. For items [A,
    // B, "", X, Y] that is 2, and the three rows from there on are removed before the list is
    // rebuilt.
    for (int item = cmbBxWtxt->count() - 1; item >= 1; --item) {
        if (cmbBxWtxt->itemText(item).isEmpty())
            separator = item;
    }
    if (separator >= 1)
        cmbBxWtxt->model()->removeRows(separator, cmbBxWtxt->count() - separator);

    if (!customWatermarks.isEmpty()) {
        cmbBxWtxt->insertSeparator(cmbBxWtxt->count());
        QStringList names = customWatermarks.keys();
        std::sort(names.begin(), names.end());
        // Names are added in sorted order; reserved names keep their records but are not listed.
        for (const QString &name : qAsConst(names)) {
            if (!isReservedWatermarkName(name))
                cmbBxWtxt->addItem(name);
        }
    }

    kOption *text = optionFor(QStringLiteral("Wtxt"));
    if (!text)
        return;
    const QString storedSet = readSettingValue(currentOptionStore->printerName(), QStringLiteral("CustomWatermarkSet"));
    const QString storedText = readSettingValue(currentOptionStore->printerName(), QStringLiteral("Wtxt"));
    const QString defaultName = text->defaultName();

    // A stored custom selection wins. The custom PPD default is selected only when no plain "Wtxt"
    // is stored and the default is not a built-in choice.
    if (!storedSet.isEmpty()) {
        selectWatermarkText(storedSet);
    } else if (!isBuiltInChoiceName(defaultName) && storedText.isEmpty()) {
        const QString name = customDefaultText(defaultName);
        const int item = name.isEmpty() ? -1 : cmbBxWtxt->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (item >= 0)
            cmbBxWtxt->setCurrentIndex(item);
    }
}

void WatermarkTab::selectWatermarkText(const QString &text)
{
    // A text not in the list gives -1, which leaves the list with no selection.
    cmbBxWtxt->setCurrentIndex(cmbBxWtxt->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// New needs a typed, unlisted, unreserved name. Save is on whenever the section is checked. Delete
// needs the typed name to have a record.
void WatermarkTab::updateCustomWatermarkButtons()
{
    const QString typed = lnEditCustomWatermark->text();
    // A reserved name is never listed: New would make a watermark the list
    // cannot show (the printer's English texts are items anyway).
    const bool newOn = !typed.isEmpty() && cmbBxWtxt->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0
                       && !isReservedWatermarkName(typed);
    const bool saveOn = chkButWatermark->isChecked();
    const bool deleteOn = customWatermarks.contains(typed);
    butNewCustomWatermark->setEnabled(newOn);
    butSaveCustomWatermark->setEnabled(saveOn);
    butDeleteCustomWatermark->setEnabled(deleteOn);

    // Tab order always runs from the name field to the repeat box, through whichever buttons are
    // on in the three listed cases.
    QList<QWidget *> order = {lnEditCustomWatermark};
    if (newOn && saveOn && !deleteOn)
        order << butNewCustomWatermark << butSaveCustomWatermark;
    else if (newOn && !saveOn && !deleteOn)
        order << butNewCustomWatermark;
    else if (!newOn && saveOn && deleteOn)
        order << butDeleteCustomWatermark << butSaveCustomWatermark;
    order << chkBxWFlg;
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void WatermarkTab::handleCustomWatermarkTextEdit()
{
    updateCustomWatermarkButtons();
}

void WatermarkTab::handleWatermarkSelection(const QString &selection)
{
    if (!currentOptionStore)
        return;
    // The field shows the selection only for a custom name; printer texts empty it.
    if (isCustomWatermark(cmbBxWtxt->currentText()))
        lnEditCustomWatermark->setText(selection);
    else
        lnEditCustomWatermark->clear();

    const auto record = customWatermarks.constFind(selection);
    if (record != customWatermarks.constEnd()) {
        // A key missing from the record selects index 0.
        cmbBxWFnt->setCurrentIndex(record->value(QStringLiteral("font"), 0));
        cmbBxWsze->setCurrentIndex(record->value(QStringLiteral("size"), 0));
        cmbBxWang->setCurrentIndex(record->value(QStringLiteral("angle"), 0));
        cmbBxWtrans->setCurrentIndex(record->value(QStringLiteral("style"), 0));
        cmbBxWtyp->setCurrentIndex(record->value(QStringLiteral("fill"), 0));
        // A recorded colour is used only when the list has exactly four entries; otherwise index 0
        // is chosen.
        const bool fourColors = record->contains(QStringLiteral("color")) && cmbBxClr->count() == 4;
        cmbBxClr->setCurrentIndex(fourColors ? record->value(QStringLiteral("color")) : 0);
        chkBxWFlg->setChecked(record->value(QStringLiteral("repeat"), 0) != 0);
    } else {
        // Defaults are set only for options the printer has; the colour default needs more than
        // one "Wclr" choice.
        if (hasOption("Wfnt"))
            cmbBxWFnt->setCurrentIndex(defaultFont);
        if (hasOption("Wsze"))
            cmbBxWsze->setCurrentIndex(defaultSize);
        if (hasOption("Wang"))
            cmbBxWang->setCurrentIndex(defaultAngle);
        if (hasOption("Wtrans"))
            cmbBxWtrans->setCurrentIndex(defaultStyle);
        if (hasOption("Wtyp"))
            cmbBxWtyp->setCurrentIndex(defaultFill);
        if (hasOption("Wflg"))
            chkBxWFlg->setChecked(false);
        kOption *color = optionFor(QStringLiteral("Wclr"));
        cmbBxClr->setCurrentIndex(color && color->choiceCount() > 1 ? defaultColor : 0);
    }
    // A printer without colour printing keeps its locked colour list on black,
    // whatever the record or the defaults say.
    if (!hasOption("ColorModel"))
        selectBlackColor();
    updateCustomWatermarkButtons();
}

CustomWatermark WatermarkTab::recordFromControls() const
{
    CustomWatermark record;
    for (const RecordField &field : listFields)
        record.insert(QString::fromLatin1(field.field), (this->*field.list)->currentIndex());
    // Repeat is stored as 1 or 0 next to the list indexes.
    record.insert(QStringLiteral("repeat"), chkBxWFlg->isChecked() ? 1 : 0);
    return record;
}

void WatermarkTab::createNewCustomWatermark()
{
    const QString name = lnEditCustomWatermark->text();
    if (name.isEmpty() || !currentOptionStore)
        return;
    // An existing record with the same name is replaced by keepRecord.
    keepRecord(name, recordFromControls());
}

void WatermarkTab::keepRecord(const QString &name, const CustomWatermark &record)
{
    // The list is rebuilt before selecting, so the new name can be found.
    customWatermarks.insert(name, record);
    refreshWatermarkList();
    updateCustomWatermarkButtons();
    selectWatermarkText(name);
}

void WatermarkTab::editCustomWatermark()
{
    if (!currentOptionStore)
        return;
    const QString typed = lnEditCustomWatermark->text();
    const QString shown = cmbBxWtxt->currentText();
    // For example, with "Memo" shown and "Note" typed, Memo's record is removed and Note is kept
    // with the current controls and selected. With the field empty, the shown text's record is
    // rewritten in place.
    const QString name = typed.isEmpty() ? shown : typed;
    // Nothing selected and nothing typed: no name to keep the controls under.
    if (name.isEmpty())
        return;
    const CustomWatermark record = recordFromControls();
    customWatermarks.remove(shown);
    keepRecord(name, record);
}

void WatermarkTab::deleteCustomWatermark()
{
    if (!currentOptionStore)
        return;
    // Deletes by the typed name, which may differ from the shown item; the list then returns to
    // its first printer text.
    customWatermarks.remove(lnEditCustomWatermark->text());
    refreshWatermarkList();
    updateCustomWatermarkButtons();
    cmbBxWtxt->setCurrentIndex(0);
}

// Only the on/off state and the text are listed as this page's detail rows.
QList<Tab::DetailRow> WatermarkTab::detailRows()
{
    return {
        {QStringLiteral("Wren"), tr("Watermark")},
        {QStringLiteral("Wtxt"), tr("Text")},
    };
}
