#include "firmwareupgradeview.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "klconfigmanager.h"
#include "kllanguagemanager.h"
#include "upgradehost.h"
#include "upgradecardstyle.h"
#include "upgraderesources.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

using UpgradeCardStyle::centredRow;
using UpgradeCardStyle::fixedSpacer;
using UpgradeCardStyle::stretch;

namespace {

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QString& style)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(40);
    button->setStyleSheet(style);
    return button;
}

const char* const kScrollBarStyle =
    "QScrollBar:vertical {background: #E8FFFD;width: 0px;border: 0; margin: 0;}"
    "QScrollBar::handle:vertical {background-color: #DEDCDC;border-radius: 4px;min-height: 80px;}"
    "QScrollBar::handle:vertical:hover {background: #AAAAAA;border-radius: 4px;min-height: 80px;}"
    "QScrollBar::add-line, QScrollBar::sub-line {width: 0;height: 0;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical {background: #E8FFFD;}";

}

FirmwareUpgradeView::FirmwareUpgradeView(QWidget* parent)
    : QWidget(parent)
{
    ensureUpgradeResources();
    UpgradeCardStyle::makeFloating(this);
    setFocusPolicy(Qt::StrongFocus);
    buildForm();
    QMetaObject::connectSlotsByName(this);
    m_labDescription->setText(tr("cut_FoundFirmwareOptional"));
    m_labDescription->verticalScrollBar()->setStyleSheet(QLatin1String(kScrollBarStyle));
    setFixedHeight(isChineseUi() ? 470 : 510);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            &FirmwareUpgradeView::centerOnParent);
}

FirmwareUpgradeView::~FirmwareUpgradeView() = default;

bool FirmwareUpgradeView::isChineseUi()
{
    return Common::Instance()->getLanguageType(KLLanguageManager::baseName()) == LANGUAGE_ZH;
}

void FirmwareUpgradeView::buildForm()
{
    setObjectName(QStringLiteral("FirmwareUpgradeView"));
    resize(360, 504);
    QWidget* main = UpgradeCardStyle::addMainCard(this, 360);
    main->setMinimumHeight(412);

    auto* column = new QVBoxLayout(main);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* closeRow = new QHBoxLayout;
    closeRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    closeRow->setContentsMargins(0, 13, 16, 0);
    closeRow->addSpacerItem(stretch());
    m_btnClose = UpgradeCardStyle::makeCloseButton(main, QStringLiteral("btnClose"), tr("cut_Close"));
    closeRow->addWidget(m_btnClose);
    column->addLayout(closeRow);

    auto* logo = new QLabel(main);
    logo->setObjectName(QStringLiteral("label"));
    logo->setFixedSize(76, 76);
    logo->setStyleSheet(QStringLiteral("border-image:url(:/images/connectpage/firmware/logo.png);"));
    QHBoxLayout* logoRow = centredRow(logo, QStringLiteral("horizontalLayout_4"));
    logoRow->setContentsMargins(0, 5, 0, 0);
    column->addLayout(logoRow);
    column->addSpacerItem(fixedSpacer(16));

    m_labCurrentVersion = new QLabel(QStringLiteral("V0.0.0.1"), main);
    m_labCurrentVersion->setObjectName(QStringLiteral("labCurrentVersion"));
    m_labCurrentVersion->setFixedHeight(24);
    m_labCurrentVersion->setAlignment(Qt::AlignCenter);
    m_labCurrentVersion->setStyleSheet(
        QStringLiteral("margin-left:20px;\nmargin-right:20px;\nfont-size:16px;\nfont-weight:bold;"));
    column->addWidget(m_labCurrentVersion);
    column->addSpacerItem(fixedSpacer(20));

    auto* center = new QWidget(main);
    center->setObjectName(QStringLiteral("widgetCenter"));
    center->setMinimumHeight(150);
    center->setAttribute(Qt::WA_StyledBackground);
    center->setStyleSheet(QStringLiteral("QWidget#widgetCenter{\nmargin-left:24px;\nmargin-right:24px;\n"
                                         "background-color:#E8FFFD;\nborder-radius:12px;\n}"));
    auto* centerColumn = new QVBoxLayout(center);
    centerColumn->setObjectName(QStringLiteral("verticalLayout_5"));
    centerColumn->setContentsMargins(24, 0, 24, 0);
    centerColumn->setSpacing(0);
    centerColumn->addSpacerItem(fixedSpacer(16));
    auto* latestTitle = new QLabel(tr("cut_LatestVersion"), center);
    latestTitle->setObjectName(QStringLiteral("label_2"));
    latestTitle->setFixedHeight(24);
    latestTitle->setAlignment(Qt::AlignCenter);
    latestTitle->setStyleSheet(
        QStringLiteral("font-size:20px;\ncolor: #171717;\nfont-weight:bold;\nbackground-color:#E8FFFD;"));
    centerColumn->addWidget(latestTitle);
    centerColumn->addSpacerItem(fixedSpacer(8));
    m_labLatestVersion = new QLabel(QStringLiteral("V0.0.0.2"), center);
    m_labLatestVersion->setObjectName(QStringLiteral("labLatestVersion"));
    m_labLatestVersion->setFixedSize(73, 30);
    m_labLatestVersion->setAlignment(Qt::AlignCenter);
    m_labLatestVersion->setStyleSheet(
        QStringLiteral("background-color:#30CCD8;\nfont-size:14px;\ncolor:#FFFFFF;\nborder-radius:15px;"));
    centerColumn->addLayout(centredRow(m_labLatestVersion, QStringLiteral("horizontalLayout_7")));
    centerColumn->addSpacerItem(fixedSpacer(5));
    m_labDescription = new QTextBrowser(center);
    m_labDescription->setObjectName(QStringLiteral("labDescription"));
    m_labDescription->setMinimumHeight(45);
    m_labDescription->setStyleSheet(QStringLiteral(
        "QTextBrowser\n{\n\tbackground: #E8FFFD;\n\tborder: none;\n\tpadding-left: 16px;\n\tpadding-right: 16px;\n}\n"));
    centerColumn->addWidget(m_labDescription);
    centerColumn->addSpacerItem(fixedSpacer(5));
    column->addWidget(center);
    column->addSpacerItem(fixedSpacer(20));

    m_btnOK = makeButton(main, QStringLiteral("btnOK"), tr("cut_UpgradeNow"), UpgradeCardStyle::primaryButton());
    m_btnOK->setMinimumWidth(168);
    column->addLayout(centredRow(m_btnOK, QStringLiteral("horizontalLayout_3")));
    m_buttonRowsSpacer = fixedSpacer(12);
    column->addSpacerItem(m_buttonRowsSpacer);
    m_btnCancel = makeButton(main, QStringLiteral("btnCancel"), tr("cut_UpgradeLater"), UpgradeCardStyle::secondaryButton());
    m_btnCancel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    column->addLayout(centredRow(m_btnCancel, QStringLiteral("horizontalLayoutCancel")));
    m_bottomSpacer = fixedSpacer(40);
    column->addSpacerItem(m_bottomSpacer);
}

void FirmwareUpgradeView::centerOnParent()
{
    UpgradeCardStyle::centerOnParent(this);
}

void FirmwareUpgradeView::compactLayout()
{
    m_buttonRowsSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_bottomSpacer->changeSize(20, 10, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (layout())
        layout()->invalidate();
    setFixedHeight(isChineseUi() ? 420 : 460);
}

void FirmwareUpgradeView::setOptionalLayout()
{
    m_btnCancel->hide();
    compactLayout();
}

void FirmwareUpgradeView::setForced()
{
    m_btnClose->hide();
    m_btnCancel->hide();
    m_labDescription->setText(tr("cut_FoundFirmwareForce"));
    compactLayout();
}

void FirmwareUpgradeView::setCurrentVersion(const QString& version)
{
    m_labCurrentVersion->setText(QStringLiteral("V ") + version);
}

void FirmwareUpgradeView::setNewVersion(const QString& version)
{
    m_newVersion = version;
    m_labLatestVersion->setText(QStringLiteral("V ") + version);
}

void FirmwareUpgradeView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        on_btnClose_clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FirmwareUpgradeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_btnOK->setMinimumWidth(m_btnCancel->width());
}

void FirmwareUpgradeView::on_btnClose_clicked()
{
    close();
    if (UpgradeHost* host = UpgradeHost::instance())
        host->checkFirmwareUpgrade();
}

void FirmwareUpgradeView::on_btnCancel_clicked()
{
    Kalvo::KLConfigManager::instance()->setNotUpdateFirmwareVersion(m_newVersion);
    close();
}

void FirmwareUpgradeView::on_btnOK_clicked()
{
    emit sig_upgradeNow();
    close();
}
