// The font panel: form, construction, tabs, requests and their answers,
// search, style tags, the filter popup, favourite results and the window's
// own behaviour.
#include "klfontwidget.h"

#include "fontpanelresources.h"
#include "cglobalnotifycenter.h"
#include "klbutton.h"
#include "klfontcard.h"
#include "klfontfilterwidget.h"
#include "klfontlanguage.h"
#include "klfontstyletagbutton.h"
#include "klfontwidget_p.h"
#include "klloadingwidget.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klrecentfonts.h"
#include "kltoastex.h"
#include "kltrack.h"
#include "klunderlinecheckablebutton.h"
#include "logcategories.h"
#include "nodejson.h"
#include <QButtonGroup>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

using Kalvo::KLButton;
using Kalvo::KLFontCard;

namespace {

// The filter sets, shared by every panel for the life of the process.
QSet<int> s_classificationIds;
QSet<int> s_languageIds;
QSet<int> s_styleIds;

// Height in pixels of the strip along the panel's top edge where a left press starts a drag;
// mousePressEvent() still counts y = 40.
constexpr int kTitleZone = 40;
// Width kept free to the right of the style tags. As the panel is fixed at 518, a tag has to end
// at x = 419 or before to be kept.
constexpr int kTagMargin = 99;
// The popup is 392 high while the style tag row is shown and 392 - 36 = 356 while it is not.
constexpr int kPopupHeightWithTags = 392;
constexpr int kPopupTagRow = 36;

// Both parts are escaped, so a translation with an ampersand or angle bracket shows as plain text
// instead of breaking the markup. The href is the same for each label, because the slots behind
// linkActivated ignore it.
QString linkText(const QString& before, const QString& link)
{
    return QStringLiteral("<p style=\"font-size: 14px; color: #171717;\">%1<a href=\"link1\" "
                          "style=\"color: #23D0D8; text-decoration: none;\">%2</a></p>")
        .arg(before.toHtmlEscaped(), link.toHtmlEscaped());
}

// One page of the card stack: a scroll area whose content holds the grid.
QWidget* cardPage(const QString& suffix, QScrollArea*& area, QGridLayout*& grid)
{
    // The page is created without a parent; adding it to the card stack in buildForm() gives it
    // one. The area and the grid go back through the reference parameters, so the form can reach
    // them later without a lookup by name.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("page") + suffix);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    area = new QScrollArea(page);
    area->setObjectName(QStringLiteral("scrollArea") + suffix);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* contents = new QWidget;
    // The style selector below is built from the same suffix as this name. If the two differ, the
    // white background is no longer applied.
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents") + suffix);
    contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents%1{background:#FFFFFF; border-radius:6px;}")
                                .arg(suffix));
    auto* column = new QVBoxLayout(contents);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 14, 0);
    grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayoutCards") + suffix);
    grid->setSpacing(12);
    row->addLayout(grid);
    // The two expanding spacers take up the spare width and height, so a few cards stay at the top
    // left instead of spreading over the area.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(row);
    column->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    area->setWidget(contents);
    pageLayout->addWidget(area);
    return page;
}

// A picture above a centred text and a link label.
QWidget* messagePage(const QString& name, const QSize& pictureSize, const QString& pictureStyle,
                     const QString& text, QLabel*& link, const QString& linkName)
{
    // The stretches above and below keep the picture and its texts in the vertical middle at
    // whatever height the stack gives the page.
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch();
    auto* picture = new QLabel(page);
    picture->setFixedSize(pictureSize);
    picture->setStyleSheet(pictureStyle);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    auto* label = new QLabel(text, page);
    label->setStyleSheet(QStringLiteral("font-size:14px;\ncolor:#171717;"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    link = new QLabel(page);
    // For a label with an on_..._linkActivated slot this name is part of the wiring, since
    // connectSlotsByName() matches on it.
    link->setObjectName(linkName);
    link->setStyleSheet(QStringLiteral("margin-right:19px;"));
    link->setAlignment(Qt::AlignCenter);
    layout->addWidget(link);
    layout->addStretch();
    return page;
}

}

// ensureFontPanelResources() comes first because buildForm() and initUI() already create pixmaps,
// icons and a movie from resource paths. buildForm() has to precede initUI(), which puts widgets
// into the layouts held by the form.
KLFontWidget::KLFontWidget(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Form)
{
    ensureFontPanelResources();
    buildForm();
    // The Dialog flag makes the panel a window of its own even with a parent. Having no frame, it
    // is moved by the mouse handlers below, and the translucent background lets the rounded
    // corners of widgetMain show.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    initUI();
    connect(this, &KLFontWidget::sig_materialData, this, &KLFontWidget::onMaterialData);
    loadRecentFonts();
    // Shifts the panel by the same distance as the main window, so their relative position is
    // kept. Passing this as context ends the connection when the panel is destroyed.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowMovePos, this,
            [this](int dx, int dy) { move(pos() + QPoint(dx, dy)); });
}

KLFontWidget::~KLFontWidget()
{
    // The widgets and layouts made in buildForm() belong to the Qt parent tree and are removed by
    // the base class destructor, which runs after this body. Only the form object needs an
    // explicit delete.
    delete m_pUi;
}

// Builds the fixed widget tree from top to bottom: title, search, tabs, style tags, cards and
// bottom status. The search field, tabs and tags get empty layouts here; initUI(), initTabTitle()
// and initFontStyleTags() fill them.
void KLFontWidget::buildForm()
{
    setObjectName(QStringLiteral("KLFontWidget"));
    resize(518, 518);
    // 518 is the 500 of widgetMain plus the 9 pixel margin on each side. setControlsEnabled()
    // relies on the same margin when it places the loading overlay.
    setFixedWidth(518);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(9, 9, 9, 9);
    outer->setSpacing(0);
    Form& ui = *m_pUi;
    ui.widgetMain = new QWidget(this);
    ui.widgetMain->setObjectName(QStringLiteral("widgetMain"));
    ui.widgetMain->setFixedWidth(500);
    ui.widgetMain->setStyleSheet(QStringLiteral(
        "QWidget#widgetMain{\nborder: 1.43px solid #EAEAEA;\nbackground-color:#FFFFFF;\nborder-radius: 10px;\n}"));
    outer->addWidget(ui.widgetMain);
    auto* main = new QVBoxLayout(ui.widgetMain);
    main->setObjectName(QStringLiteral("verticalLayout_2"));
    main->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QVBoxLayout;
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setContentsMargins(1, 20, 1, 20);
    rows->setSpacing(0);
    main->addLayout(rows);

    // The items of this row have indexes that matter: 0 left gap, 1 title, 2 expanding gap, 3
    // right gap. initUI() inserts the close button at 3, which puts it between the expanding gap
    // and the right one.
    ui.horizontalLayoutTitle = new QHBoxLayout;
    ui.horizontalLayoutTitle->setObjectName(QStringLiteral("horizontalLayoutTitle"));
    ui.horizontalLayoutTitle->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* title = new QLabel(tr("cut_Font"), ui.widgetMain);
    title->setObjectName(QStringLiteral("label"));
    title->setStyleSheet(QStringLiteral("color:#171717;\nfont-size:16px;\nfont-weight:bold;"));
    title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    ui.horizontalLayoutTitle->addWidget(title);
    ui.horizontalLayoutTitle->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ui.horizontalLayoutTitle->addItem(new QSpacerItem(18, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    rows->addLayout(ui.horizontalLayoutTitle);

    rows->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    ui.hboxFontSearch = new QHBoxLayout;
    ui.hboxFontSearch->setObjectName(QStringLiteral("hboxFontSearch"));
    ui.hboxFontSearch->setContentsMargins(20, 10, 20, 10);
    rows->addLayout(ui.hboxFontSearch);
    rows->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    ui.hboxFontTabTitle = new QHBoxLayout;
    ui.hboxFontTabTitle->setObjectName(QStringLiteral("hboxFontTabTitle"));
    rows->addLayout(ui.hboxFontTabTitle);
    // Kept in the form, unlike the other spacers, because setTagSpacer() changes its height while
    // the panel runs.
    ui.tagSpacer = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
    rows->addItem(ui.tagSpacer);
    ui.hboxFontStyle = new QHBoxLayout;
    ui.hboxFontStyle->setObjectName(QStringLiteral("hboxFontStyle"));
    ui.hboxFontStyle->setContentsMargins(20, 0, 20, 0);
    rows->addLayout(ui.hboxFontStyle);
    rows->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* cardRow = new QHBoxLayout;
    cardRow->setObjectName(QStringLiteral("hboxSearch"));
    cardRow->setContentsMargins(20, 0, 1, 0);
    ui.stkFontCards = new QStackedWidget(ui.widgetMain);
    ui.stkFontCards->setObjectName(QStringLiteral("stkFontCards"));
    ui.stkFontCards->setFixedHeight(312);
    ui.stkFontCards->setStyleSheet(QStringLiteral("QWidget#stkFontCards{\nbackground:transparent;\n}"));
    // The order of the addWidget() calls fixes the page indexes: All 0, Collect 1, Recently 2,
    // Loading 3, Nodata 4, Empty 5. The Page constants given to setCurrentIndex() have to follow
    // this order, so a new page belongs at the end or needs the constants changed too.
    ui.stkFontCards->addWidget(cardPage(QStringLiteral("All"), ui.scrollAreaAll, ui.gridLayoutCardsAll));
    ui.stkFontCards->addWidget(cardPage(QStringLiteral("Collect"), ui.scrollAreaCollect, ui.gridLayoutCardsCollect));
    ui.stkFontCards->addWidget(
        cardPage(QStringLiteral("Recently"), ui.scrollAreaRecently, ui.gridLayoutCardsRecently));
    auto* loadingPage = new QWidget;
    loadingPage->setObjectName(QStringLiteral("pageLoading"));
    auto* loadingLayout = new QHBoxLayout(loadingPage);
    loadingLayout->setContentsMargins(0, 0, 17, 0);
    auto* loadingBk = new QLabel(loadingPage);
    loadingBk->setObjectName(QStringLiteral("labLoadingBk"));
    loadingBk->setPixmap(QPixmap(QStringLiteral(":/images/font/font_loading_bk.png")));
    loadingLayout->addWidget(loadingBk);
    ui.stkFontCards->addWidget(loadingPage);
    ui.stkFontCards->addWidget(messagePage(QStringLiteral("pageNodata"), QSize(150, 150),
                                           QStringLiteral("border-image: url(:images/calication/nodata.png);"),
                                           tr("cut_DataEmpty"), ui.labTryAgain_2, QStringLiteral("labTryAgain_2")));
    ui.stkFontCards->addWidget(messagePage(QStringLiteral("pageEmpty"), QSize(150, 116),
                                           QStringLiteral("border-image: url(:/images/font/empty.png);"),
                                           tr("cut_LoadingFailed"), ui.labTryAgain, QStringLiteral("labTryAgain")));
    cardRow->addWidget(ui.stkFontCards);
    rows->addLayout(cardRow);

    auto* statusRow = new QHBoxLayout;
    statusRow->setObjectName(QStringLiteral("horizontalLayoutStatus"));
    statusRow->setContentsMargins(20, 0, 20, 0);
    // Page 0 is the loading row and page 1 the failed row; setBottomStatus() uses these indexes
    // directly.
    ui.stkBottomStatus = new QStackedWidget(ui.widgetMain);
    ui.stkBottomStatus->setObjectName(QStringLiteral("stkBottomStatus"));
    ui.stkBottomStatus->setFixedHeight(30);
    auto* bottomLoading = new QWidget;
    bottomLoading->setObjectName(QStringLiteral("pageBottomLoading"));
    auto* bottomLoadingRow = new QHBoxLayout(bottomLoading);
    ui.labLoading = new QLabel(bottomLoading);
    ui.labLoading->setObjectName(QStringLiteral("labLoading"));
    ui.labLoading->setFixedSize(20, 20);
    bottomLoadingRow->addWidget(ui.labLoading);
    bottomLoadingRow->addSpacing(9);
    auto* loadingText = new QLabel(tr("cut_Loading"), bottomLoading);
    loadingText->setObjectName(QStringLiteral("label_5"));
    loadingText->setFixedHeight(20);
    loadingText->setStyleSheet(QStringLiteral("font-size:14px;\ncolor:#171717;"));
    bottomLoadingRow->addWidget(loadingText);
    bottomLoadingRow->addStretch();
    ui.stkBottomStatus->addWidget(bottomLoading);
    auto* bottomFailed = new QWidget;
    bottomFailed->setObjectName(QStringLiteral("pageBottomFailed"));
    auto* bottomFailedRow = new QHBoxLayout(bottomFailed);
    auto* failedIcon = new QLabel(bottomFailed);
    failedIcon->setObjectName(QStringLiteral("label_6"));
    failedIcon->setFixedSize(20, 20);
    bottomFailedRow->addWidget(failedIcon);
    bottomFailedRow->addSpacing(9);
    ui.labLoadingRefresh = new QLabel(bottomFailed);
    ui.labLoadingRefresh->setObjectName(QStringLiteral("labLoadingRefresh"));
    bottomFailedRow->addWidget(ui.labLoadingRefresh);
    bottomFailedRow->addStretch();
    ui.stkBottomStatus->addWidget(bottomFailed);
    statusRow->addWidget(ui.stkBottomStatus);
    rows->addLayout(statusRow);
    rows->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));

    ui.stkFontCards->setCurrentIndex(PageNodata);
    ui.stkBottomStatus->setCurrentIndex(1);
    // Connects slots named on_object_signal to children with that object name, here labTryAgain
    // and labLoadingRefresh. It has to run after those labels are in the widget tree, as children
    // added later are not looked at. Renaming a label or its slot breaks the link without a
    // compile error.
    QMetaObject::connectSlotsByName(this);
}

// Adds the interactive parts and starts the first queries. The search widgets and the model have
// to exist before initTabTitle(), since checking the first tab there runs onTabToggled() at once,
// which disables the search controls and sends a card query.
void KLFontWidget::initUI()
{
    Form& ui = *m_pUi;
    m_pCloseBtn = new KLButton;
    m_pCloseBtn->setFixedSize(22, 22);
    m_pCloseBtn->setToolTip(tr("cut_CommClose"));
    m_pCloseBtn->disableOverallTransparency();
    m_pCloseBtn->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/common/close_normal.png);margin:2px;}"
        "QPushButton::hover{border-image: url(:/images/common/close_hover.png);}"
        "QPushButton::pressed{border-image: url(:/images/common/close_pressed.png);}"
        "QPushButton::disabled{border-image: url(:/images/common/close_disabled.png);}"));
    // hide() itself sends no close event, unlike the close() used for Escape and for loss of
    // focus.
    connect(m_pCloseBtn.data(), &QPushButton::clicked, this, &QWidget::hide);
    ui.horizontalLayoutTitle->insertWidget(3, m_pCloseBtn);

    m_pSearchEdit = new QLineEdit(this);
    m_pSearchEdit->setObjectName(QStringLiteral("searchEdit"));
    m_pSearchEdit->setFixedHeight(34);
    m_pSearchEdit->setPlaceholderText(tr("cut_SearchFonts"));
    m_pSearchEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{border:1px solid #EAEAEA; background:#FFFFFF; border-radius:17px; padding-left:20px; "
        "padding-right:60px; font-size:14px; color:#171717;}QLineEdit::disabled{border:1px solid #F7F7F7; "
        "color:#D8D8D8;}QLineEdit QAbstractButton {margin-right: 40px;}"));
    // A layout set on the line edit itself places the two buttons over its right end. The
    // padding-right in the style sheet reserves room there so that typed text does not run under
    // them.
    auto* inside = new QHBoxLayout(m_pSearchEdit);
    inside->setContentsMargins(4, 4, 4, 4);
    inside->setSpacing(10);
    inside->addStretch();
    m_pClearBtn = new QPushButton(m_pSearchEdit);
    m_pClearBtn->setObjectName(QStringLiteral("clearBtn"));
    m_pClearBtn->setToolTip(tr("cut_CommClear"));
    m_pClearBtn->setIcon(QIcon(QStringLiteral(":/images/clear_normal.png")));
    m_pClearBtn->setStyleSheet(QStringLiteral("QPushButton{margin-left:10px; margin-right:6px;margin-top:10px; "
                                              "margin-bottom:10px; border-radius:14px;}"));
    m_pSearchBtn = new QPushButton(m_pSearchEdit);
    m_pSearchBtn->setObjectName(QStringLiteral("searchBtn"));
    m_pSearchBtn->setToolTip(tr("cut_CSearch"));
    m_pSearchBtn->setIcon(QIcon(QStringLiteral(":/images/search.png")));
    m_pSearchBtn->setStyleSheet(
        QStringLiteral("QPushButton{background-color:#23D0D8; border:none; border-radius:13px; margin:4px;}"));
    for (QPushButton* button : {m_pClearBtn, m_pSearchBtn}) {
        button->setFixedSize(26, 26);
        button->setIconSize(QSize(26, 26));
        button->setCursor(Qt::PointingHandCursor);
        inside->addWidget(button);
    }
    // Starts hidden because the field is empty; onSearchText() shows it as soon as there is text.
    m_pClearBtn->hide();
    // Clearing the field emits textChanged, so onSearchText() empties the stored search text and
    // hides the button. No query is sent until a search or another action asks for one.
    connect(m_pClearBtn, &QPushButton::clicked, m_pSearchEdit, &QLineEdit::clear);
    connect(m_pSearchBtn, &QPushButton::clicked, this, &KLFontWidget::onSearch);
    connect(m_pSearchEdit, &QLineEdit::returnPressed, this, &KLFontWidget::onSearch);
    connect(m_pSearchEdit, &QLineEdit::textChanged, this, &KLFontWidget::onSearchText);
    ui.hboxFontSearch->addWidget(m_pSearchEdit);

    m_pFontModel = new KLFontModel(this);
    m_vecFilterGroups.clear();
    // The failure is first passed on as the panel's own signal and then handled here, as receivers
    // are called in the order they were connected.
    connect(m_pFontModel.data(), &KLFontModel::networkError, this, &KLFontWidget::networkError);
    connect(m_pFontModel.data(), &KLFontModel::networkError, this, &KLFontWidget::onNetworkFailure);
    connect(m_pFontModel.data(), &KLFontModel::updateFilterInfo, this, &KLFontWidget::onFilterGroupsArrived);
    connect(m_pFontModel.data(), &KLFontModel::updateCardInfo, this, &KLFontWidget::onCardsArrived);
    connect(m_pFontModel.data(), &KLFontModel::updateCardInfoFailed, this, &KLFontWidget::onCardQueryFailed);
    // The two outcomes share one handler; the lambdas only add the flag that tells success from
    // failure.
    connect(m_pFontModel.data(), &KLFontModel::collectSuccess, this,
            [this](const QString& id, bool collect) { onFavouriteResult(id, collect, true); });
    connect(m_pFontModel.data(), &KLFontModel::collectFailed, this,
            [this](const QString& id, bool collect) { onFavouriteResult(id, collect, false); });

    setTagSpacer(0);
    initTabTitle();
    setControlsEnabled(false);
    // The answer arrives in onFilterGroupsArrived(), which builds the tags, presets the language
    // and then asks for cards again with those filters.
    m_pFontModel->queryFilterInfo();
    ui.stkFontCards->setCurrentIndex(PageLoading);
    // Undoes the tab value that the first toggle in initTabTitle() set. Until a toggle or an
    // answer with cards sets it again, requestFontMaterialData() passes QueryNone as the kind and
    // clears no grid.
    m_nCurTab = KLFontModel::QueryNone;
    m_vecFontMaterial.clear();
    gridReset();

    m_pMovie = new QMovie(QStringLiteral(":/images/font/loading.gif"), QByteArray(), this);
    m_pMovie->setScaledSize(QSize(20, 20));
    ui.labLoading->setMovie(m_pMovie);
    m_pMovie->start();

    ui.stkBottomStatus->hide();
    setFixedHeight(m_nBaseHeight);
    setTagSpacer(0);

    // linkActivated is emitted only for labels that accept link interaction, so without these
    // flags the refresh links would be dead text.
    for (QLabel* label : {ui.labTryAgain, ui.labLoadingRefresh}) {
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    }
    ui.labTryAgain->setText(linkText(tr("cut_FontNetworkAbnormality"), tr("cut_FontNetworkRefresh")));
    ui.labLoadingRefresh->setText(linkText(tr("cut_FontLoadingFailed"), tr("cut_FontNetworkRefresh")));

    // The recent page is left out, since its cards come from a local list that is shown whole and
    // has no further pages.
    for (QScrollArea* area : {ui.scrollAreaAll, ui.scrollAreaCollect}) {
        QScrollBar* bar = area->verticalScrollBar();
        // The maximum is read when the signal fires, not when it is connected, because it grows as
        // cards are added.
        connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { onPaging(value, bar->maximum()); });
    }
}

// Creates the filter button and the three tabs, then checks the All tab. The button is created
// first, so that onTabToggled() finds it when the check at the end fires, but it is placed last,
// at the right end of the row.
void KLFontWidget::initTabTitle()
{
    Form& ui = *m_pUi;
    auto* filter = new KLButton(ui.widgetMain);
    filter->setObjectName(QStringLiteral("filterBtn"));
    filter->setFixedSize(22, 22);
    filter->setIcon(QIcon(QStringLiteral(":/images/font/font_filter.png")));
    filter->setIconSize(QSize(14, 14));
    filter->setStyleSheet(QStringLiteral("QPushButton{margin:4px; border:none;}"));
    filter->setToolTip(tr("cut_Filter"));
    connect(filter, &QPushButton::clicked, this, [this] { showFilterWidget(false); });
    m_pFilterBtn = filter;

    // The two arrays run in parallel: entry i of the texts names the tab for entry i of the kinds.
    // QT_TR_NOOP only marks the strings for translation; tr() in the loop looks them up.
    static const char* const texts[] = {QT_TR_NOOP("cut_All"), QT_TR_NOOP("cut_Collect"),
                                        QT_TR_NOOP("cut_RecentUsed")};
    static const QueryFontDataType tabs[] = {KLFontModel::QueryAllFont, KLFontModel::QueryCollectFont,
                                             KLFontModel::QueryRecentFont};
    // With an exclusive group, a switch makes two toggled signals, one off and one on.
    // onTabToggled() acts on the second only.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        auto* tab = new Kalvo::KLUnderlineCheckableButton(ui.widgetMain);
        // The number in the name is the enum value, which is how tabButton() finds a tab again.
        tab->setObjectName(QStringLiteral("tab%1").arg(int(tabs[i])));
        tab->setCheckable(true);
        tab->setText(tr(texts[i]));
        const QueryFontDataType kind = tabs[i];
        connect(tab, &QPushButton::toggled, this, [this, kind](bool checked) { onTabToggled(kind, checked); });
        group->addButton(tab);
        ui.hboxFontTabTitle->addSpacing(20);
        ui.hboxFontTabTitle->addWidget(tab);
    }
    ui.hboxFontTabTitle->addStretch();
    ui.hboxFontTabTitle->addWidget(filter);
    ui.hboxFontTabTitle->addSpacing(20);
    // This comes last because it emits toggled, and with that runs onTabToggled() and the first
    // card query while the panel is still being constructed.
    tabButton(KLFontModel::QueryAllFont)->setChecked(true);
}

// Finds a tab by its object name and gives nullptr for a kind that has no tab or before
// initTabTitle() has created it.
QPushButton* KLFontWidget::tabButton(QueryFontDataType tab) const
{
    return m_pUi->widgetMain->findChild<QPushButton*>(QStringLiteral("tab%1").arg(int(tab)));
}

// Switches the panel to another source of cards. All and Collect ask the model; the remaining tab
// is filled at once from the stored recent fonts, without a query.
void KLFontWidget::onTabToggled(QueryFontDataType tab, bool checked)
{
    if (!checked)
        return;
    Form& ui = *m_pUi;
    if (tab == KLFontModel::QueryAllFont || tab == KLFontModel::QueryCollectFont) {
        const bool all = tab == KLFontModel::QueryAllFont;
        qCDebug(lcFonts) << (all ? "change to all tab" : "change to collect tab");
        ui.stkFontCards->setCurrentIndex(all ? PageAll : PageCollect);
        // Has to be set before the request, which takes the query kind from it. The page chosen
        // above is replaced by the loading page during that request and chosen again when the
        // cards arrive.
        m_nCurTab = tab;
        if (!all)
            m_vecFontMaterial.clear();
        requestFontMaterialData(false);
        syncStyleTags();
        if (m_pFilterBtn)
            m_pFilterBtn->show();
        return;
    }
    // Reads the recent fonts again on each visit, so fonts stored since the last one are included.
    m_vecFontMaterial.clear();
    loadRecentFonts();
    gridReset();
    qCDebug(lcFonts) << "change to recently tab";
    m_nCurTab = KLFontModel::QueryRecentFont;
    if (!m_listRecentFonts.isEmpty()) {
        ui.stkFontCards->setCurrentIndex(PageRecently);
        initFontCardsRecently(m_listRecentFonts);
    } else {
        ui.stkFontCards->setCurrentIndex(PageNodata);
    }
    syncStyleTags();
    if (m_pFilterBtn)
        m_pFilterBtn->hide();
    // Search does not apply to the recent list. Going back to All or Collect sends a request, and
    // its answer enables these controls again through setControlsEnabled(true).
    m_pSearchEdit->setEnabled(false);
    m_pClearBtn->setEnabled(false);
    m_pSearchBtn->setEnabled(false);
}

// Puts the insertion position in front of the first grid row, which has index 0. It touches the
// counters only; removing the cards is the job of clearGrid().
void KLFontWidget::gridReset()
{
    m_nGridRow = -1;
    m_nGridCol = 0;
}

// takeAt() hands the item over to the caller and returns null once the grid is empty, which ends
// the loop. An item does not own its widget, so both have to be released.
void KLFontWidget::clearGrid(QGridLayout* grid)
{
    while (QLayoutItem* item = grid->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
}

// changeSize() does not start a new layout pass by itself; invalidating a layout in the same
// column makes the new height take effect.
void KLFontWidget::setTagSpacer(int height)
{
    m_pUi->tagSpacer->changeSize(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pUi->hboxFontStyle->invalidate();
}

// The panel has no free height: it is the base height plus the tag row and the bottom row, each
// counted only while its flag is set. The flags therefore have to be updated before this call.
void KLFontWidget::fixPanelHeight()
{
    setFixedHeight(m_nBaseHeight + (m_bStyleTagShown ? m_nStyleTagHeight : 0)
                   + (m_bBottomStatusShown ? m_nBottomStatusHeight : 0));
}

// Sends the card query for the current tab and filters. Without loadMore the list starts over: old
// cards removed, page 1, loading page shown. With loadMore the cards stay and m_nPageNum is used
// as it is, since onCardsArrived() has already moved it to the next page.
void KLFontWidget::requestFontMaterialData(bool loadMore)
{
    Form& ui = *m_pUi;
    // Kinds other than All and Collect become QueryNone here, so for those the step below leaves
    // the grids alone.
    const QueryFontDataType kind = m_nCurTab == KLFontModel::QueryAllFont || m_nCurTab == KLFontModel::QueryCollectFont
        ? m_nCurTab
        : KLFontModel::QueryNone;
    if (!loadMore && kind != KLFontModel::QueryNone) {
        clearGrid(kind == KLFontModel::QueryAllFont ? ui.gridLayoutCardsAll : ui.gridLayoutCardsCollect);
        gridReset();
    }
    qCDebug(lcFonts) << "current page num:" << m_nPageNum;
    if (!loadMore) {
        qCInfo(lcFonts) << "not load more data...";
        m_nPageNum = 1;
        m_vecFontMaterial.clear();
        setBottomStatus(false, true);
        ui.stkFontCards->setCurrentIndex(PageLoading);
    }
    // Returns before the controls are disabled. Without a model no answer would come to enable
    // them again.
    if (!m_pFontModel)
        return;
    // From here the overlay covers the panel until an answer, a failure or the recent branch below
    // takes it away.
    setControlsEnabled(false);
    // The recent tab can get here through a filter answer or a refresh link. It is redrawn from
    // the local list and sends no query, so no answer will follow; that is why the overlay is
    // deleted here. The search controls stay disabled, as this tab wants them.
    if (m_nCurTab == KLFontModel::QueryRecentFont) {
        gridReset();
        loadRecentFonts();
        if (!m_listRecentFonts.isEmpty()) {
            ui.stkFontCards->setCurrentIndex(PageRecently);
            initFontCardsRecently(m_listRecentFonts);
        } else {
            ui.stkFontCards->setCurrentIndex(PageNodata);
        }
        if (m_pLoading)
            delete m_pLoading.data();
        return;
    }
    // The three filter sets are shared between panels, so a choice made in one panel also applies
    // to the next request of another.
    m_pFontModel->queryCardInfo(kind, m_nPageNum, m_strSearchText, s_classificationIds, s_languageIds, s_styleIds,
                                loadMore);
}

// Shows an answer from the model. The kind carried by the answer, not the checked tab, picks the
// page and the grid and becomes the current tab.
void KLFontWidget::onCardsArrived(QVector<FontMaterialInfo> list, QueryFontDataType kind, bool loadMore)
{
    Form& ui = *m_pUi;
    if (m_bLoadingMore) {
        m_bLoadingMore = false;
        setBottomStatus(false, true);
    }
    // Only an empty first page counts as no data. An empty answer to a load-more request falls
    // through, so the cards already shown stay in view.
    if (list.isEmpty() && !loadMore) {
        ui.stkFontCards->setCurrentIndex(PageNodata);
    } else if (kind == KLFontModel::QueryAllFont) {
        ui.stkFontCards->setCurrentIndex(PageAll);
        m_nCurTab = KLFontModel::QueryAllFont;
        initFontCardsAll(list);
        // Moves on to the page to ask for next. Example: the first request uses page 1, its answer
        // makes this 2, and the next onPaging() then asks for page 2. An empty first answer leaves
        // it at 1.
        ++m_nPageNum;
    } else if (kind == KLFontModel::QueryCollectFont) {
        ui.stkFontCards->setCurrentIndex(PageCollect);
        m_nCurTab = KLFontModel::QueryCollectFont;
        initFontCardsCollect(list);
        ++m_nPageNum;
    }
    // Runs for each outcome above, since it also removes the overlay that the request put up.
    setControlsEnabled(true);
}

// The page number is not advanced, as no cards came. The Empty page carries the refresh link that
// leads to on_labTryAgain_linkActivated().
void KLFontWidget::onCardQueryFailed()
{
    if (m_bLoadingMore) {
        m_bLoadingMore = false;
        setBottomStatus(false, false);
    }
    m_pUi->stkFontCards->setCurrentIndex(PageEmpty);
    qCWarning(lcFonts) << "update card info failed";
    setControlsEnabled(true);
}

void KLFontWidget::onNetworkFailure()
{
    m_pUi->stkFontCards->setCurrentIndex(PageEmpty);
    // Besides enabling the search controls this deletes the overlay, which would otherwise cover
    // the refresh link on the page just shown.
    setControlsEnabled(true);
}

// Second step of the start-up and of each retry. The order matters: tags and language presets are
// in place before the card request at the end, which then already uses them.
void KLFontWidget::onFilterGroupsArrived(QVector<FontGroupInfo> groups)
{
    initFontStyleTags(groups);
    // Kept for showFilterWidget(), which builds its popup from these groups without a new query.
    m_vecFilterGroups = groups;
    const int language = fontPanelLanguage();
    for (const FontGroupInfo& group : groups) {
        if (group.groupType != QLatin1String("supportLangList"))
            continue;
        for (const auto& entry : group.childList) {
            // An entry is a pair of id and name; the name is tested and the id is stored. With
            // language code 1, an entry named "English" has its id added. Ids from earlier choices
            // stay, and a repeated one changes nothing in a set.
            if (isPresetLanguageEntry(entry.second, language))
                s_languageIds.insert(entry.first);
        }
    }
    if (m_pFontModel)
        requestFontMaterialData(false);
}

// The scroll bar is at the bottom when its value equals its maximum; other positions are ignored.
void KLFontWidget::onPaging(int value, int maximum)
{
    if (value != maximum)
        return;
    // Set before the request because the answer handlers test this flag to decide whether the
    // bottom row has to be hidden again.
    m_bLoadingMore = true;
    setBottomStatus(true, true);
    requestFontMaterialData(true);
}

// Shows or hides the bottom row and picks its page, 0 for loading and 1 for failed. The flag is
// stored first, since fixPanelHeight() counts the row by it.
void KLFontWidget::setBottomStatus(bool visible, bool loading)
{
    m_bBottomStatusShown = visible;
    m_pUi->stkBottomStatus->setVisible(visible);
    setMinimumHeight(m_nBaseHeight + (m_bStyleTagShown ? m_nStyleTagHeight : 0)
                     + (visible ? m_nBottomStatusHeight : 0));
    m_pUi->stkBottomStatus->setCurrentIndex(loading ? 0 : 1);
}

void KLFontWidget::onSearch()
{
    // Stops a second click while the query runs; setControlsEnabled(true) brings the button back
    // when the answer or a failure arrives. The Return key leads here as well.
    m_pSearchBtn->setEnabled(false);
    m_strSearchText = m_pSearchEdit->text();
    requestFontMaterialData(false);
}

// Runs on each change of the text, so a request started by a tab, a tag or the filter also carries
// what is currently typed, even if the search button was not pressed.
void KLFontWidget::onSearchText(const QString& text)
{
    m_strSearchText = text;
    m_pClearBtn->setVisible(!text.isEmpty());
}

// Rebuilds the tag row from the filter groups. It first empties the row, then decides whether a
// row is needed and sets the height, then adds tags until the width runs out and, if some did not
// fit, a button that opens the popup.
void KLFontWidget::initFontStyleTags(QVector<FontGroupInfo> groups)
{
    QHBoxLayout* row = m_pUi->hboxFontStyle;
    while (QLayoutItem* item = row->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // A style group needs at least two entries; with a single one there is nothing to choose, and
    // it gets no row.
    auto isStyleGroup = [](const FontGroupInfo& group) {
        return group.groupType.contains(QLatin1String("fontStyleIdList"), Qt::CaseInsensitive)
            && group.childList.size() > 1;
    };
    bool needed = false;
    for (const FontGroupInfo& group : groups)
        needed = needed || isStyleGroup(group);
    // Set before fixPanelHeight(), which reads it. showFilterWidget() uses it too, for the height
    // of the popup.
    m_bStyleTagShown = needed;
    fixPanelHeight();
    setTagSpacer(needed ? 10 : 0);

    m_nPageNum = 1;
    int x = 0;
    bool overflow = false;
    // The old buttons were just handed to deleteLater(), so keeping them here would let
    // syncStyleTags() touch deleted objects.
    m_listTagBtns.clear();
    // The gaps are added by hand, 20 before the first tag and 10 between tags, so the layout must
    // not add its own.
    row->setSpacing(0);
    row->addSpacing(20);
    for (const FontGroupInfo& group : groups) {
        if (!isStyleGroup(group))
            continue;
        for (int i = 0; i < group.childList.size(); ++i) {
            const auto& entry = group.childList.at(i);
            auto* tag = new Kalvo::KLFontStyleTagButton(m_pUi->widgetMain);
            tag->setText(entry.second);
            // The id travels with the button as a property; onTagToggled() and syncStyleTags()
            // read it back to find the entry in the style set.
            tag->setProperty("tagId", entry.first);
            tag->setProperty("tagName", entry.second);
            tag->setChecked(s_styleIds.contains(entry.first));
            // Read before the layout has placed the button, so the fit test works with the size
            // the button has right after setText().
            const int w = tag->width();
            // Example with tags 80 wide in the 518 wide panel: the fourth starts at 270 and 270 +
            // 80 + 99 = 449 fits; the fifth starts at 360 and 360 + 80 + 99 = 539 does not.
            const bool fits = x + w + kTagMargin <= width();
            x += w + 10;
            if (!fits) {
                overflow = true;
                // This button is neither in the layout nor connected yet, so it can be deleted
                // directly. The break leaves the current group only, but x has already moved past
                // the limit, so no tag of a later group fits either.
                delete tag;
                break;
            }
            // Connected after setChecked() on purpose: restoring a stored choice must not run
            // onTagToggled() and send a query for each checked tag.
            connect(tag, &QPushButton::toggled, this, [this, tag](bool on) { onTagToggled(tag, on); });
            row->addWidget(tag);
            m_listTagBtns.append(tag);
            if (i + 1 < group.childList.size())
                row->addSpacing(10);
        }
    }
    // Stands in for the tags left out and opens the popup with its style group expanded.
    if (overflow) {
        auto* more = new KLButton(m_pUi->widgetMain);
        more->setObjectName(QStringLiteral("moreTagsBtn"));
        more->setToolTip(tr("cut_More"));
        more->setFixedSize(24, 24);
        more->setIcon(QIcon(QStringLiteral(":/images/font/font_style_more.png")));
        more->setIconSize(QSize(16, 16));
        more->setStyleSheet(QStringLiteral("QPushButton{margin:4px; border:none;}"));
        connect(more, &QPushButton::clicked, this, [this] { showFilterWidget(true); });
        row->addSpacing(6);
        row->addWidget(more);
    }
    // Takes the remaining width, which keeps the tags at the left.
    row->addStretch();
}

// Brings the shared style set in line with the button and then starts the list over from page 1,
// since the old cards belong to the former filter.
void KLFontWidget::onTagToggled(QPushButton* tag, bool on)
{
    const int id = tag->property("tagId").toInt();
    if (on)
        s_styleIds.insert(id);
    else
        s_styleIds.remove(id);
    m_vecFontMaterial.clear();
    requestFontMaterialData(false);
}

// Makes the tag row follow the current tab and the style set. Callers have to update m_nCurTab and
// s_styleIds first, as both are read here.
void KLFontWidget::syncStyleTags()
{
    const bool visible = m_nCurTab == KLFontModel::QueryAllFont || m_nCurTab == KLFontModel::QueryCollectFont;
    setTagSpacer(visible ? 10 : 0);
    for (QPushButton* tag : m_listTagBtns) {
        tag->setVisible(visible);
        // A tag whose state changes here emits toggled and so runs onTagToggled(), which sends a
        // request. The set already holds the new state, so the insert or remove there changes
        // nothing in it.
        tag->setChecked(s_styleIds.contains(tag->property("tagId").toInt()));
    }
    // Goes through the layout as well, because the button for more tags is in the row but not in
    // m_listTagBtns. Spacers have no widget and are skipped.
    QHBoxLayout* row = m_pUi->hboxFontStyle;
    for (int i = 0; i < row->count(); ++i) {
        if (QWidget* widget = row->itemAt(i)->widget())
            widget->setVisible(visible);
    }
}

// Creates a fresh popup on each call, so it starts from the current groups and filter sets. A
// popup left from before is deleted first.
void KLFontWidget::showFilterWidget(bool fromMore)
{
    if (m_pFilterWidget)
        delete m_pFilterWidget.data();
    // Has to be set before the popup appears. The popup takes the focus, and event() would
    // otherwise treat the panel's loss of activation as a reason to close it.
    m_bFilterShown = true;
    // Goes back to true only when the panel itself is activated again; onFilterClosed() uses this
    // to tell where the focus went.
    m_bActive = false;
    m_pFilterWidget = new KLFontFilterWidget(this);
    connect(m_pFilterWidget.data(), &KLFontFilterWidget::startFilterData, this, &KLFontWidget::onFilterApplied);
    connect(m_pFilterWidget.data(), &KLFontFilterWidget::closeWindow, this, &KLFontWidget::onFilterClosed);
    m_pFilterWidget->setFixedHeight(m_bStyleTagShown ? kPopupHeightWithTags : kPopupHeightWithTags - kPopupTagRow);
    m_pFilterWidget->setFilterSets(s_classificationIds, s_languageIds, s_styleIds);
    m_pFilterWidget->initUI(m_vecFilterGroups);
    if (fromMore)
        m_pFilterWidget->expandStyleGroup();
    m_pFilterWidget->show();
    m_pFilterWidget->activateWindow();
    // Puts the popup's lower right corner 2 pixels inside that of the panel. Example: with the
    // panel corner at (1000, 800) and a popup of 300 by 392, it moves to (698, 406).
    const QPoint corner = mapToGlobal(QPoint(width(), height()));
    m_pFilterWidget->move(corner.x() - m_pFilterWidget->width() - 2, corner.y() - m_pFilterWidget->height() - 2);
}

// Takes over the choice made in the popup. The sets are stored before syncStyleTags(), which
// checks the tags against them, and before the request, which sends them.
void KLFontWidget::onFilterApplied(QSet<int> classificationIds, QSet<int> languageIds, QSet<int> styleIds)
{
    m_vecFontMaterial.clear();
    s_classificationIds = classificationIds;
    s_languageIds = languageIds;
    s_styleIds = styleIds;
    syncStyleTags();
    requestFontMaterialData(false);
}

void KLFontWidget::onFilterClosed(bool okBtn)
{
    // From here a loss of activation closes the panel again.
    m_bFilterShown = false;
    // If the popup was closed without confirming and the panel has not been activated since it
    // opened, the focus went elsewhere and the panel closes too. A confirmed popup leaves it open
    // to show the new result.
    if (!m_bActive && !okBtn)
        close();
}

// Repeats the whole start sequence rather than only the card query, because the failure may have
// struck the filter query. onFilterGroupsArrived() then asks for the cards.
void KLFontWidget::on_labTryAgain_linkActivated(QString)
{
    if (!m_pFontModel)
        return;
    setControlsEnabled(false);
    m_pUi->stkFontCards->setCurrentIndex(PageLoading);
    m_pFontModel->queryFilterInfo();
}

// Starts again at page 1 with the filters already known; the filter groups are not fetched anew.
void KLFontWidget::on_labLoadingRefresh_linkActivated(QString)
{
    requestFontMaterialData(false);
}

// Brings the card, the recent list and a short message in line with the model's answer to a
// favourite request.
void KLFontWidget::onFavouriteResult(const QString& materialId, bool collect, bool success)
{
    for (const QPointer<KLFontCard>& card : m_listCards) {
        // Cards removed by clearGrid() turn their guarded pointers null once they are deleted, so
        // such entries are skipped here. The search stops at the first card with the id.
        if (!card || card->property("materialId").toString() != materialId)
            continue;
        if (success)
            card->setFontSelectedReal(collect);
        else
            card->setFontCollected(card->isFontSelectedReal());
        break;
    }
    if (success) {
        // No break here: if an id occurs more than once in the recent list, each entry gets the
        // new state.
        for (FontMaterialInfo& info : m_listRecentFonts) {
            if (info.id == materialId)
                info.inBookmark = collect;
        }
    }
    // Without a signed-in account there is no message, but the card has been updated all the same.
    if (!KLRecentFonts::currentAccount().isEmpty()) {
        if (m_pToast)
            delete m_pToast.data();
        m_pToast = new Kalvo::KLToastEx(this);
        // event() keeps the panel open while the message is visible, even if it is not the active
        // window. Activating it when the message goes means that a later loss of focus is noticed
        // again and can close it.
        connect(m_pToast.data(), &QObject::destroyed, this, [this] { activateWindow(); });
        const QString text = success ? (collect ? tr("cut_FavoritesSuccess") : tr("cut_RemoveFavoritesSuccess"))
                                     : (collect ? tr("cut_FavoritesFailed") : tr("cut_RemoveFavoritesFailed"));
        m_pToast->setContent(text, success ? Kalvo::KLToastEx::Success : Kalvo::KLToastEx::Error, false);
        m_pToast->showWithTimeout(1000);
    }
    setControlsEnabled(true);
}

// Stores the id and updates the cards of the page now shown. Each card is visited, so the former
// choice is cleared in the same pass as the new one is set.
void KLFontWidget::setCurrentFontId(const QString& fontId)
{
    m_strCurFontId = fontId;
    m_bSettingFontId = true;
    const int page = m_pUi->stkFontCards->currentIndex();
    QGridLayout* grid = page == PageAll ? m_pUi->gridLayoutCardsAll
        : page == PageCollect           ? m_pUi->gridLayoutCardsCollect
        : page == PageRecently          ? m_pUi->gridLayoutCardsRecently
                                        : nullptr;
    // On the loading, no data and failure pages grid is null and the loop does not run; the id is
    // still stored.
    for (int i = 0; grid && i < grid->count(); ++i) {
        if (auto* card = qobject_cast<KLFontCard*>(grid->itemAt(i)->widget()))
            card->setFontSelected(card->getFontId() == fontId);
    }
    m_bSettingFontId = false;
}

// Switches the search controls and the loading overlay together. The old overlay is deleted on
// each call, so repeated calls with false leave one overlay, not a pile of them.
void KLFontWidget::setControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(m_pSearchEdit), static_cast<QWidget*>(m_pClearBtn),
                             static_cast<QWidget*>(m_pSearchBtn)}) {
        if (control)
            control->setEnabled(enabled);
    }
    if (m_pLoading)
        delete m_pLoading.data();
    if (!enabled) {
        m_pLoading = new Kalvo::KLLoadingWidget(this);
        // Covers widgetMain and leaves out the 9 pixel margin around it: 518 - 18 = 500 in width.
        m_pLoading->setGeometry(9, 9, width() - 18, height() - 18);
        m_pLoading->show();
    }
}

// Sends a usage event with the font's id and name as compact JSON. The position comes in counted
// from 0 and is reported from 1, so the first card is position 1.
void KLFontWidget::report(const QString& eventName, const FontMaterialInfo& info, const int& position)
{
    const QJsonObject properties{{QStringLiteral("resource_id"), info.id},
                                 {QStringLiteral("resource_name"), info.name},
                                 {QStringLiteral("resource_type"), QStringLiteral("字体")},
                                 {QStringLiteral("first_entry"), QStringLiteral("画布")},
                                 {QStringLiteral("position"), position + 1}};
    const QByteArray json = QJsonDocument(properties).toJson(QJsonDocument::Compact);
    qCDebug(lcFonts).noquote() << "Font panel event:" << eventName << QString::fromUtf8(json);
    Kalvo::KLTrack::trackEvent(eventName.toStdString(), json.toStdString());
    Kalvo::KLTrack::flush();
}

// Answers sig_materialData with a node in either case. If no card is selected, the node goes out
// without an added goods entry, so receivers have to cope with that.
void KLFontWidget::onMaterialData()
{
    auto node = QSharedPointer<Node_JSON>(new TextNode_JSON);
    if (m_pSelectedCard) {
        GoodsInfo goods;
        goods.id = m_pSelectedCard->property("materialId").toString();
        goods.type = 2;
        // The cast holds because the node was created as a TextNode_JSON a few lines above.
        static_cast<TextNode_JSON*>(node.data())->goodsInfo.append(goods);
    }
    emit sig_materialNodeData(node);
}

// Empties the filters for all panels, including the language preset, which comes back when filter
// groups next arrive. Tags already shown are not unchecked here; syncStyleTags() does that.
void KLFontWidget::clearFontFilterSets()
{
    s_classificationIds.clear();
    s_languageIds.clear();
    s_styleIds.clear();
}

// This getter and the two below return copies, so changing the result does not alter the shared
// filters.
QSet<int> KLFontWidget::classificationIds()
{
    return s_classificationIds;
}

QSet<int> KLFontWidget::languageIds()
{
    return s_languageIds;
}

QSet<int> KLFontWidget::styleIds()
{
    return s_styleIds;
}

// Account and date are looked up on each call, so after a change of account the next load uses the
// new one.
void KLFontWidget::loadRecentFonts()
{
    KLRecentFonts::load(m_listRecentFonts, KLRecentFonts::currentAccount(), QDate::currentDate());
}

void KLFontWidget::saveRecentFonts()
{
    KLRecentFonts::save(m_listRecentFonts, KLRecentFonts::currentAccount());
}

void KLFontWidget::removeExpiredRecentFonts()
{
    KLRecentFonts::removeExpired(m_listRecentFonts, QDate::currentDate());
}

void KLFontWidget::addRecentFont(const FontMaterialInfo& info)
{
    KLRecentFonts::add(m_listRecentFonts, info, KLRecentFonts::currentAccount(), QDate::currentDate());
}

// Closes the panel when it loses activation, except while its own popup or message is showing, as
// those can take the focus from it.
bool KLFontWidget::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate && !m_bFilterShown && !(m_pToast && m_pToast->isVisible())) {
        KLMainWindow* window = KLMainFrame::instance()->mainWindow();
        // While the main window shows its mask layer the panel stays open. Returning true ends the
        // handling here, without the base class.
        if (window && window->isMaskLayerShown())
            return true;
        m_bActive = false;
        close();
    } else if (e->type() == QEvent::WindowActivate) {
        m_bActive = true;
    }
    return QWidget::event(e);
}

// Starts a drag in the title strip. The offset from the window corner to the pointer is kept, so
// the panel does not jump on the first move.
void KLFontWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->pos().y() <= kTitleZone) {
        m_bDragging = true;
        m_dragOffset = event->globalPos() - frameGeometry().topLeft();
    }
    QWidget::mousePressEvent(event);
}

void KLFontWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is on, so moves also arrive with no button held; the flag tells a drag from
    // those. Example: pressed at (500, 300) with the panel at (400, 280), the offset is (100, 20),
    // and a move to (510, 320) puts the panel at (410, 300).
    if (m_bDragging) {
        move(event->globalPos() - m_dragOffset);
        event->ignore();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void KLFontWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button during a drag does not end it.
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    QWidget::mouseReleaseEvent(event);
}

void KLFontWidget::keyPressEvent(QKeyEvent* event)
{
    // Escape is used up here and closes the panel; other keys go on to the base class.
    if (event->key() == Qt::Key_Escape) {
        m_bActive = false;
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KLFontWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

void KLFontWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
