#include "klfontfilterwidget.h"

#include "fontpanelresources.h"
#include "klfontlanguage.h"
#include "frameworkdata.h"
#include "klhboxlayout.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kArrowUp = ":/images/font/arrow_up.png";
const char* const kArrowDown = ":/images/font/arrow_down.png";
constexpr int kBoxHeight = 25;
constexpr int kNameWidth = 95;

const char* const kOutlinedButton =
    "QPushButton{color:#171717; border:1px solid #171717; background:#FFFFFF; border-radius:10px;"
    " font-size:12px; padding:0px 8px;}"
    "QPushButton:hover{background:#F7F7F7; color:rgba(23,23,23,204); border-color:rgba(23,23,23,204);}"
    "QPushButton:pressed{color:#FFFFFF; background:#171717;}"
    "QPushButton:disabled{color:rgba(23,23,23,77); border-color:rgba(23,23,23,77);}";
const char* const kFilledButton =
    "QPushButton#btnOk{color:#FFFFFF; border:none; background:#171717; border-radius:10px;"
    " font-size:12px; padding:0px 8px;}"
    "QPushButton#btnOk:hover{background:rgba(23,23,23,204);}"
    "QPushButton#btnOk:pressed{background:rgba(23,23,23,128);}"
    "QPushButton#btnOk:disabled{background:rgba(23,23,23,77);}";

int kindOf(const QString& groupType)
{
    if (groupType == QLatin1String("classificationIdList"))
        return 0;
    if (groupType == QLatin1String("supportLangList"))
        return 1;
    if (groupType == QLatin1String("fontStyleIdList"))
        return 2;
    return -1;
}

bool anyChecked(const QList<QCheckBox*>& boxes)
{
    for (QCheckBox* box : boxes) {
        if (box->isChecked())
            return true;
    }
    return false;
}

}

KLFontFilterWidget::KLFontFilterWidget(QWidget* parent)
    : QWidget(parent)
{
    ensureFontPanelResources();
    buildForm();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (parent) {
        setMaximumWidth(parent->width());
        setMinimumWidth(170);
        resize(235, height());
    }
}

KLFontFilterWidget::~KLFontFilterWidget() = default;

void KLFontFilterWidget::buildForm()
{
    setObjectName(QStringLiteral("KLFontFilterWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(329, 170);
    setMinimumSize(0, 20);
    setStyleSheet(QLatin1String(kOutlinedButton));

    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setSpacing(0);
    outer->setContentsMargins(9, 9, 9, 9);
    m_pUi = new QWidget(this);
    m_pUi->setObjectName(QStringLiteral("widgetMain"));
    m_pUi->setStyleSheet(QStringLiteral(
        "QWidget#widgetMain{\nbackground-color:#FFFFFF;\nborder-radius:10px;\nborder: 1px solid #EAEAEA;\n}"));
    outer->addWidget(m_pUi);

    auto* inner = new QHBoxLayout(m_pUi);
    inner->setObjectName(QStringLiteral("horizontalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(1, 1, 1, 1);
    auto* rows = new QVBoxLayout;
    rows->setObjectName(QStringLiteral("verticalLayout"));
    rows->setSpacing(0);
    rows->setContentsMargins(20, 0, 10, 0);
    inner->addLayout(rows);

    rows->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_pScrollArea = new QScrollArea(m_pUi);
    m_pScrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    auto* contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(QStringLiteral("QWidget#scrollAreaWidgetContents{\nbackground-color:#FFFFFF;\n}"));
    m_pScrollArea->setWidget(contents);
    rows->addWidget(m_pScrollArea);
    rows->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(0);
    auto* reset = new QPushButton(tr("cut_Reset"), m_pUi);
    reset->setObjectName(QStringLiteral("btnReset"));
    reset->setMinimumSize(60, 20);
    auto* ok = new QPushButton(tr("cut_CommConfirm"), m_pUi);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setMinimumSize(60, 20);
    ok->setStyleSheet(QLatin1String(kFilledButton));
    buttons->addWidget(reset);
    buttons->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addWidget(ok);
    rows->addLayout(buttons);
    rows->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    QMetaObject::connectSlotsByName(this);
}

QList<QCheckBox*>& KLFontFilterWidget::boxesOf(Kind kind)
{
    return kind == Classification ? m_listClassificationBoxes
                                  : kind == Language ? m_listLanguageBoxes : m_listStyleBoxes;
}

QSet<int>& KLFontFilterWidget::setOf(Kind kind)
{
    return kind == Classification ? m_setClassificationIds : kind == Language ? m_setLanguageIds : m_setStyleIds;
}

QPushButton* KLFontFilterWidget::headerButton(int kind) const
{
    return kind == Classification ? m_pClassificationHeader.data()
                                  : kind == Language ? m_pLanguageHeader.data() : m_pStyleHeader.data();
}

void KLFontFilterWidget::setFilterSets(QSet<int> classificationIds, QSet<int> languageIds, QSet<int> styleIds)
{
    m_setClassificationIds = classificationIds;
    m_setLanguageIds = languageIds;
    m_setStyleIds = styleIds;
}

void KLFontFilterWidget::initUI(QVector<KLFontModel::FontGroupInfo> groups)
{
    m_pMainLayout = new QVBoxLayout;
    m_pMainLayout->setContentsMargins(0, 0, 16, 0);
    m_pMainLayout->setSpacing(0);
    m_pScrollArea->widget()->setLayout(m_pMainLayout);
    for (const KLFontModel::FontGroupInfo& group : groups) {
        const int kind = kindOf(group.groupType);
        if (kind == Classification || kind == Language)
            buildGroup(Kind(kind), group);
    }
    for (const KLFontModel::FontGroupInfo& group : groups) {
        if (kindOf(group.groupType) == Style)
            buildGroup(Style, group);
    }
    m_pMainLayout->addStretch();
}

void KLFontFilterWidget::buildGroup(Kind kind, const KLFontModel::FontGroupInfo& group)
{
    // A group without entries shows nothing.
    if (group.childList.isEmpty())
        return;
    QList<QCheckBox*>& boxes = boxesOf(kind);
    QSet<int>& chosen = setOf(kind);
    auto* all = new QCheckBox(tr("cut_All"), this);
    all->setObjectName(QStringLiteral("allBox%1").arg(int(kind)));
    all->setFixedHeight(kBoxHeight);
    all->setChecked(chosen.isEmpty());
    auto* buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(false);
    // A style group of one entry shows no All box.
    const bool allShown = !(kind == Style && group.childList.size() <= 1);

    static const char* const headerKeys[] = {QT_TR_NOOP("cut_Type"), QT_TR_NOOP("cut_Language"),
                                             QT_TR_NOOP("cut_Stylize")};
    auto* row = new Kalvo::KLHBoxLayout;
    auto* header = new QPushButton(tr(headerKeys[kind]), this);
    header->setFixedHeight(kBoxHeight);
    header->setStyleSheet(QStringLiteral("color:#171717; text-align:left; font-size:14px; font-weight:bold; "
                                         "border:none; background-color:#FFFFFF;"));
    header->setCheckable(true);
    header->setChecked(true);
    (kind == Classification ? m_pClassificationHeader : kind == Language ? m_pLanguageHeader : m_pStyleHeader) =
        header;
    auto* arrow = new QPushButton(this);
    arrow->setFixedSize(7, 4);
    arrow->setIconSize(QSize(7, 4));
    arrow->setIcon(QIcon(QLatin1String(kArrowUp)));
    arrow->setStyleSheet(QStringLiteral("border:none;"));
    row->addWidget(header);
    row->addWidget(arrow);
    m_pMainLayout->addLayout(row);
    connect(arrow, &QPushButton::clicked, header, &QPushButton::click);
    if (allShown)
        m_pMainLayout->addWidget(all, 0, Qt::AlignLeft);
    else
        all->hide();

    const int language = kind == Language ? fontPanelLanguage() : 0;
    const QFontMetrics metrics(font());
    for (const auto& entry : group.childList) {
        auto* box = new QCheckBox(this);
        const QString elided = metrics.elidedText(entry.second, Qt::ElideRight, kNameWidth);
        box->setText(elided);
        if (elided != entry.second)
            box->setToolTip(entry.second);
        box->setProperty("filterId", entry.first);
        if (kind == Language)
            box->setProperty("filterName", entry.second);
        box->setFixedHeight(kBoxHeight);
        box->setChecked(chosen.contains(entry.first));
        if (kind == Language && m_setLanguageIds.isEmpty() && isPresetLanguageEntry(entry.second, language))
            box->setChecked(true);
        m_pMainLayout->addWidget(box, 0, Qt::AlignLeft);
        buttonGroup->addButton(box);
        boxes.append(box);
    }

    connect(header, &QPushButton::toggled, this, [this, kind, all, allShown, arrow](bool expanded) {
        all->setVisible(expanded && allShown);
        for (QCheckBox* box : boxesOf(kind))
            box->setVisible(expanded);
        arrow->setIcon(QIcon(QLatin1String(expanded ? kArrowUp : kArrowDown)));
    });
    connect(all, &QCheckBox::clicked, this, [this, kind, all] {
        if (!anyChecked(boxesOf(kind)) && !all->isChecked())
            all->setChecked(true);
    });
    connect(all, &QCheckBox::stateChanged, this, [this, kind](int state) {
        if (state != Qt::Checked)
            return;
        for (QCheckBox* box : boxesOf(kind))
            box->setChecked(false);
    });
    for (QCheckBox* box : boxes) {
        connect(box, &QCheckBox::stateChanged, this, [this, kind, all](int state) {
            if (state == Qt::Checked)
                all->setChecked(false);
            if (!anyChecked(boxesOf(kind)))
                all->setChecked(true);
        });
    }
}

void KLFontFilterWidget::expandStyleGroup()
{
    if (m_pClassificationHeader)
        m_pClassificationHeader->setChecked(false);
    if (m_pLanguageHeader)
        m_pLanguageHeader->setChecked(false);
    if (m_pStyleHeader)
        m_pStyleHeader->setChecked(true);
}

void KLFontFilterWidget::on_btnReset_clicked()
{
    for (QCheckBox* box : m_listClassificationBoxes)
        box->setChecked(false);
    const int language = fontPanelLanguage();
    for (QCheckBox* box : m_listLanguageBoxes) {
        const QString name = box->property("filterName").toString();
        bool preset = isPresetLanguageEntry(name, language);
        if (language == LANGUAGE_EN)
            preset = preset && m_setLanguageIds.isEmpty();
        box->setChecked(preset);
    }
    for (QCheckBox* box : m_listStyleBoxes)
        box->setChecked(false);
    m_setClassificationIds.clear();
    m_setLanguageIds.clear();
    m_setStyleIds.clear();
}

void KLFontFilterWidget::on_btnOk_clicked()
{
    for (Kind kind : {Classification, Language, Style}) {
        QSet<int>& chosen = setOf(kind);
        chosen.clear();
        for (QCheckBox* box : boxesOf(kind)) {
            if (box->isChecked())
                chosen.insert(box->property("filterId").toInt());
        }
    }
    emit startFilterData(m_setClassificationIds, m_setLanguageIds, m_setStyleIds);
    m_bConfirmed = true;
    emit closeWindow(true);
    close();
}

bool KLFontFilterWidget::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate && !m_bConfirmed) {
        emit closeWindow(false);
        close();
    }
    return QWidget::event(e);
}

void KLFontFilterWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}
