#include "devicestatustipsview.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "devicecommon.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kContext = "DeviceStatusTipsView";

const char* const kCloseButton =
    "QPushButton{border-image:url(:/images/common/close_normal.png);margin:2px;}\n"
    "QPushButton:hover{border-image:url(:/images/common/close_hover.png);}\n"
    "QPushButton:pressed{border-image:url(:/images/common/close_pressed.png);}\n"
    "QPushButton:disabled{border-image:url(:/images/common/close_disabled.png);}";

QString secondaryStyle(bool withMinimum)
{
    return QStringLiteral(
               "QPushButton{color:#FF171717;background-color:#FFFFFFFF;border:2px solid #FF171717;"
               "border-radius:16px;font-size:14px;%1padding:0px 12px;height:32px;}\n"
               "QPushButton:hover{color:#CC171717;background-color:#CCE7E7E7;}\n"
               "QPushButton:pressed{color:#FFFFFFFF;background-color:#FF171717;}\n"
               "QPushButton:disabled{color:#FFB2B2B2;border-color:#FFB2B2B2;background-color:#FFFFFFFF;}\n"
               "QPushButton:focus{outline:none;}")
        .arg(withMinimum ? QStringLiteral("min-width:88px;") : QString());
}

QString primaryStyle(bool withMinimum)
{
    return QStringLiteral(
               "QPushButton{color:#FFFFFFFF;background-color:#FF171717;border:none;border-radius:16px;"
               "font-size:14px;%1padding:0px 12px;height:32px;}\n"
               "QPushButton:hover{color:#CCFFFFFF;background-color:#CC171717;}\n"
               "QPushButton:pressed{color:#7FFFFFFF;background-color:#7F171717;}\n"
               "QPushButton:disabled{color:#4CFFFFFF;background-color:#FFB2B2B2;}\n"
               "QPushButton:focus{outline:none;}")
        .arg(withMinimum ? QStringLiteral("min-width:88px;") : QString());
}

QString tr_(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

}

DeviceStatusTipsView::DeviceStatusTipsView(QWidget* parent)
    : QWidget(parent)
{
    DeviceViews::ensureResources();
    buildForm();
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_stack->setCurrentIndex(0);
    moveToCenter();
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize) { moveToCenter(); });
}

void DeviceStatusTipsView::buildForm()
{
    setObjectName(QStringLiteral("DeviceStatusTipsView"));
    resize(637, 191);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setStyleSheet(QStringLiteral("QStackedWidget#stackedWidget{background:#FFFFFF;border-radius:16px;border:none;}"));
    outer->addWidget(m_stack);

    struct Spec
    {
        const char* page;
        const char* title;
        const char* titleKey;
        const char* message;
        const char* messageKey;
        const char* left;
        const char* leftKey;
        int leftMin;
        const char* right;
        const char* rightKey;
        int rightMin;
        const char* close;
    };
    const Spec specs[] = {
        {"pageDisconnectDevice", "labTitle", QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_DeviceDisconnect"),
         "label", QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_machine_disconnection_confirm"), "btnConfirm",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_ConfirmDisconnect"), 0, "btnContinue",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_ContinueToMake"), 112, "btnClose"},
        {"pageDisconnectDevicePrint", "labTitle_3", QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_DeviceDisconnect"),
         "label_3", QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_connect_device"), "btnCancel",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_Cancel"), 116, "btnReconnect",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_Reconnect"), 112, "btnClosePrint"},
        {"pageIncompatibleDevice", "labTitle_4",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_machine_incompatible"), "labDeviceIncompatible",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_newmachine_incompatible"), "btnReconnectIncompatible",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_Reconnect"), -1, "btnOKIncompatible",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_Completed"), -1, nullptr},
        {"pageChangeDevice", "labTitle_2", QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_Prompt"), "label_2",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_ChangeDeviceMake"), "btnConfirmChange",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_ConfirmChange"), 116, "btnContinueChange",
         QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_ContinueToMake"), 112, "btnCloseChange"},
    };
    for (const Spec& s : specs) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(s.page));
        page->setStyleSheet(QStringLiteral("QWidget#%1{background:#FFFFFF;border-radius:16px;border:none;}")
                                .arg(QLatin1String(s.page)));
        auto* pageOuter = new QVBoxLayout(page);
        pageOuter->setSpacing(0);
        pageOuter->setContentsMargins(0, 0, 0, 0);
        auto* inner = new QVBoxLayout;
        inner->setSpacing(0);
        inner->setContentsMargins(20, 20, 20, s.close ? 20 : 10);
        pageOuter->addLayout(inner);

        auto* titleRow = new QHBoxLayout;
        titleRow->setSpacing(0);
        auto* title = new QLabel(tr_(s.titleKey), page);
        title->setObjectName(QString::fromLatin1(s.title));
        title->setFixedHeight(22);
        title->setStyleSheet(QStringLiteral("font-size:16px;font-weight:bold;color:#3D3D3D;"));
        titleRow->addWidget(title);
        if (s.close) {
            titleRow->addItem(new QSpacerItem(16, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
            auto* close = new QPushButton(page);
            close->setObjectName(QString::fromLatin1(s.close));
            close->setFixedSize(22, 22);
            close->setCursor(Qt::PointingHandCursor);
            close->setToolTip(tr_(QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_Close")));
            close->setStyleSheet(QString::fromLatin1(kCloseButton));
            titleRow->addWidget(close);
        }
        inner->addLayout(titleRow);
        inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto* message = new QLabel(tr_(s.messageKey), page);
        message->setObjectName(QString::fromLatin1(s.message));
        message->setWordWrap(true);
        message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (!s.close) {
            message->setStyleSheet(QStringLiteral("font-size:14px;color:#3D3D3D;"));
            m_labDeviceIncompatible = message;
        }
        inner->addWidget(message);
        inner->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(0);
        buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        auto makeButton = [page](const char* name, const char* key, int minWidth, const QString& style) {
            auto* b = new QPushButton(tr_(key), page);
            b->setObjectName(QString::fromLatin1(name));
            b->setFixedHeight(32);
            b->setCursor(Qt::PointingHandCursor);
            if (minWidth > 0)
                b->setMinimumWidth(minWidth);
            b->setStyleSheet(style);
            return b;
        };
        buttons->addWidget(makeButton(s.left, s.leftKey, s.leftMin, secondaryStyle(s.leftMin >= 0)));
        buttons->addItem(new QSpacerItem(24, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
        buttons->addWidget(makeButton(s.right, s.rightKey, s.rightMin, primaryStyle(s.rightMin >= 0)));
        inner->addLayout(buttons);
        inner->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
        m_stack->addWidget(page);
    }
    QMetaObject::connectSlotsByName(this);
}

QPushButton* DeviceStatusTipsView::button(const QString& name) const
{
    return findChild<QPushButton*>(name);
}

void DeviceStatusTipsView::showDisconnectPage()
{
    m_stack->setCurrentIndex(0);
}

void DeviceStatusTipsView::showPrintDisconnectPage()
{
    m_stack->setCurrentIndex(1);
}

void DeviceStatusTipsView::showChangeDevicePage()
{
    m_stack->setCurrentIndex(3);
}

void DeviceStatusTipsView::showIncompatible(const QString& newDeviceName, const QString& lastDeviceName)
{
    m_stack->setCurrentIndex(2);
    setFixedHeight(220);
    const QString newFamily = newDeviceName.split(QLatin1Char('-')).first();
    const QString lastFamily = lastDeviceName.split(QLatin1Char('-')).first();
    const char* key = Common::Instance()->currentMachineIsT6()
        ? QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_newmachine_incompatible2")
        : QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_newmachine_incompatible");
    m_labDeviceIncompatible->setText(tr_(key).arg(newFamily).arg(lastFamily));
    QPushButton* ok = button(QStringLiteral("btnOKIncompatible"));
    ok->setText(tr_(QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_not_reconnect")));
    if (Common::Instance()->getGuideing())
        ok->setText(tr_(QT_TRANSLATE_NOOP("DeviceStatusTipsView", "cut_exittutorial")));
}

void DeviceStatusTipsView::moveToCenter()
{
    DeviceViews::centerOnParent(this);
}

void DeviceStatusTipsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    const QString current = m_stack->currentWidget()->objectName();
    if (current == QLatin1String("pageChangeDevice"))
        on_btnCloseChange_clicked();
    else if (current != QLatin1String("pageIncompatibleDevice"))
        close();
}

void DeviceStatusTipsView::on_btnClose_clicked() { close(); }
void DeviceStatusTipsView::on_btnConfirm_clicked() { emit sig_confirmDisconnectDevice(); }
void DeviceStatusTipsView::on_btnContinue_clicked() { emit sig_continueMake(); }
void DeviceStatusTipsView::on_btnCloseChange_clicked() { emit sig_closeForChangeDeviceWidget(); }
void DeviceStatusTipsView::on_btnConfirmChange_clicked() { emit sig_confirmChangeDevice(); }
void DeviceStatusTipsView::on_btnContinueChange_clicked() { emit sig_continueMake(); }
void DeviceStatusTipsView::on_btnCancel_clicked() { close(); }
void DeviceStatusTipsView::on_btnClosePrint_clicked() { close(); }
void DeviceStatusTipsView::on_btnReconnect_clicked() { emit sig_reconnectDevice(); }
void DeviceStatusTipsView::on_btnOKIncompatible_clicked() { emit sig_deviceIncompatibleOK(); }
void DeviceStatusTipsView::on_btnReconnectIncompatible_clicked() { emit sig_reconnectDevice(); }
