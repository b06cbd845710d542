/*
 * Builds the Layout page's booklet controls: a three-button binding group and a fold check box.
 * Each is registered under its option keyword both as option widget and as its own label entry,
 * and wired by connectWidgets.
 */
#include "booklettab.h"

#include "optionstore.h"
#include "pagewidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>

BookletTab::BookletTab(QWidget *dialog)
    : Tab(dialog)
{
    buildUi();
    connectWidgets();
    layOut();
}

void BookletTab::setTabName()
{
    pageTitle = tr("Layout");
    pageTitle = tabName();
}

void BookletTab::buildUi()
{
    pageTitle = tr("Layout");
    const QString booklet = QStringLiteral("ZVBooklet");
    const QString fold = QStringLiteral("Fold");

    bookletGroup = new ZelButtonGroup(this, withColon(tr("Booklet")));
    bookletGroup->addButton(tr("Off"), QStringLiteral(":/icons/booklet-off"));
    bookletGroup->addButton(tr("Left edge binding"), QStringLiteral(":/icons/booklet-left"));
    bookletGroup->addButton(tr("Right edge binding"), QStringLiteral(":/icons/booklet-right"));
    bookletGroup->setAccessibleName(QStringLiteral("butGroup") + booklet);

    foldBox = new QCheckBox(tr("Booklet fold"));
    foldBox->setAccessibleName(QStringLiteral("chkBxFold"));

    // Each widget doubles as its own label entry, since the group carries its caption and the
    // check box its text.
    optionWidgets.insert(booklet, bookletGroup);
    optionWidgets.insert(fold, foldBox);
    labelWidgets.insert(booklet, bookletGroup);
    labelWidgets.insert(fold, foldBox);
}

void BookletTab::layOut()
{
    auto *grid = new QGridLayout;
    grid->addWidget(bookletGroup, 0, 1, Qt::AlignLeft);
    grid->addWidget(foldBox, 1, 1, Qt::AlignLeft);
    // The stretching column and row keep both controls packed at the top left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    auto *layout = new QHBoxLayout(this);
    // The page's own contents margins frame it, as on every page.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
}

void BookletTab::addCustomConstraints() {}

QIcon BookletTab::icon()
{
    return QIcon(QStringLiteral(":/icons/tab-layout"));
}

QIcon BookletTab::constraintIcon()
{
    return QIcon(QStringLiteral(":/icons/tab-layout-constraint"));
}

bool BookletTab::isSupported()
{
    return storeHasBoundOption();
}

// Only the booklet setting has a detail row; the fold has none.
QList<Tab::DetailRow> BookletTab::detailRows()
{
    return {
        {QStringLiteral("ZVBooklet"), tr("Booklet")},
    };
}
