#include "newdevicetipsview.h"

#include "cglobalnotifycenter.h"
#include "devicecommon.h"
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char* const kContext = "NewDeviceTipsView";
const char* const kRowStyle = "font-size:14px;color:#3D3D3D;";

QString text(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

QSpacerItem* vGap(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSpacerItem* hGap(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSpacerItem* hStretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

}

NewDeviceTipsView::NewDeviceTipsView(QWidget* parent)
    : QWidget(parent)
{
    DeviceViews::ensureResources();
    setObjectName(QStringLiteral("NewDeviceTipsView"));
    resize(538, 237);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("widgetMain"));
    card->setStyleSheet(QStringLiteral("QWidget#widgetMain{background:#FFFFFF;border-radius:26px;border:none;}"));
    outer->addWidget(card);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    cardLayout->setContentsMargins(0, 0, 0, 0);
    cardLayout->setSpacing(0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    const QMargins defaults = column->contentsMargins();
    column->setContentsMargins(30, defaults.top(), 30, defaults.bottom());
    cardLayout->addLayout(column);

    auto label = [card](const char* name, const QString& value, const char* style) {
        auto* l = new QLabel(value, card);
        l->setObjectName(QString::fromLatin1(name));
        l->setStyleSheet(QString::fromLatin1(style));
        return l;
    };
    column->addItem(vGap(30));
    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    QLabel* title = label("label", text(QT_TRANSLATE_NOOP("NewDeviceTipsView", "cut_ChangeDevice")),
                          "font-size:16px;font-weight:bold;color:#3D3D3D;");
    title->setFixedHeight(23);
    titleRow->addWidget(title);
    titleRow->addItem(hGap(20));
    m_btnClose = new QPushButton(card);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setFixedSize(23, 23);
    m_btnClose->setCursor(Qt::PointingHandCursor);
    m_btnClose->setToolTip(text(QT_TRANSLATE_NOOP("NewDeviceTipsView", "cut_Close")));
    m_btnClose->setStyleSheet(QStringLiteral(
        "QPushButton{border-image:url(:/images/common/close_normal.png);margin:2px;}\n"
        "QPushButton:hover{border-image:url(:/images/common/close_hover.png);}\n"
        "QPushButton:pressed{border-image:url(:/images/common/close_pressed.png);}\n"
        "QPushButton:disabled{border-image:url(:/images/common/close_disabled.png);}"));
    titleRow->addWidget(m_btnClose);
    column->addLayout(titleRow);
    column->addItem(vGap(16));
    QLabel* intro = label("label_2", text(QT_TRANSLATE_NOOP("NewDeviceTipsView", "cut_NewDevice")), kRowStyle);
    intro->setWordWrap(true);
    column->addWidget(intro);
    column->addItem(vGap(10));
    auto machineRow = [&](const char* rowName, const char* bullet, const char* captionName, const char* key,
                          const char* nameLabel, QLabel*& member) {
        auto* r = new QHBoxLayout;
        r->setObjectName(QString::fromLatin1(rowName));
        QLabel* dot = label(bullet, QString(), "border-image:url(:/images/connectpage/circle_black.png);");
        dot->setFixedSize(8, 8);
        r->addWidget(dot);
        r->addItem(hGap(10));
        r->addWidget(label(captionName, text(key), kRowStyle));
        member = label(nameLabel, QStringLiteral("TextLabel"), kRowStyle);
        r->addWidget(member);
        r->addItem(hStretch());
        column->addLayout(r);
    };
    machineRow("horizontalLayout_4", "label_5", "label_3",
               QT_TRANSLATE_NOOP("NewDeviceTipsView", "cut_ChangeMachineCurrent"), "labCurrentDevice",
               m_labCurrentDevice);
    column->addItem(vGap(6));
    machineRow("horizontalLayout_5", "label_6", "label_4",
               QT_TRANSLATE_NOOP("NewDeviceTipsView", "cut_ChangeMachineNew"), "labNewDevice", m_labNewDevice);
    column->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_6"));
    buttons->addItem(hStretch());
    m_btnCancel = new QPushButton(text(QT_TRANSLATE_NOOP("NewDeviceTipsView", "cut_Cancel")), card);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setStyleSheet(QStringLiteral(
        "QPushButton{color:#FF171717;background-color:#FFFFFFFF;border:2px solid #FF171717;border-radius:16px;"
        "font-size:16px;padding: 0px 12px;}\n"
        "QPushButton:hover{color:#CC171717;background-color:#CCE7E7E7;}\n"
        "QPushButton:pressed{color:#FFFFFFFF;background-color:#FF171717;}\n"
        "QPushButton:disabled{color:#FFB2B2B2;border-color:#FFB2B2B2;background-color:#FFFFFFFF;}\n"
        "QPushButton:focus{outline:none;}"));
    m_btnOK = new QPushButton(text(QT_TRANSLATE_NOOP("NewDeviceTipsView", "cut_Confirm")), card);
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setStyleSheet(QStringLiteral(
        "QPushButton{color:#FFFFFFFF;background-color:#FF171717;border-radius:16px;font-size:16px;"
        "padding: 0px 12px;}\n"
        "QPushButton:pressed{color:#7FFFFFFF;background-color:#7F171717;}\n"
        "QPushButton:hover{color:#CCFFFFFF;background-color:#CC171717;}\n"
        "QPushButton:disabled{color:#4CFFFFFF;background-color:#FFB2B2B2;}\n"
        "QPushButton:focus{outline:none;}"));
    for (QPushButton* b : {m_btnCancel, m_btnOK}) {
        b->setMinimumWidth(80);
        b->setFixedHeight(32);
        b->setCursor(Qt::PointingHandCursor);
    }
    buttons->addWidget(m_btnCancel);
    buttons->addItem(hGap(20));
    buttons->addWidget(m_btnOK);
    column->addLayout(buttons);
    column->addItem(vGap(30));
    QMetaObject::connectSlotsByName(this);

    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    moveToCenter();
    m_btnOK->adjustSize();
    m_btnCancel->adjustSize();
    if (m_btnOK->width() >= m_btnCancel->width())
        m_btnCancel->setFixedWidth(m_btnOK->width());
    else
        m_btnOK->setFixedWidth(m_btnCancel->width());
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize) { moveToCenter(); });
}

void NewDeviceTipsView::setDeviceNames(const QString& currentName, const QString& newName)
{
    m_labCurrentDevice->setText(QLatin1Char(' ') + currentName);
    m_labNewDevice->setText(QLatin1Char(' ') + newName);
}

void NewDeviceTipsView::moveToCenter()
{
    DeviceViews::centerOnParent(this);
}

void NewDeviceTipsView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        on_btnClose_clicked();
    else
        QWidget::keyPressEvent(event);
}

void NewDeviceTipsView::on_btnCancel_clicked()
{
    on_btnClose_clicked();
}

void NewDeviceTipsView::on_btnOK_clicked()
{
    if (m_labNewDevice->text().contains(QLatin1String("USB"), Qt::CaseInsensitive))
        emit changeToUSB();
    else
        emit changeToHID();
    on_btnClose_clicked();
}

void NewDeviceTipsView::on_btnClose_clicked()
{
    emit sig_close();
}
