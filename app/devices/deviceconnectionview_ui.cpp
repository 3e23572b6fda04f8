// The device connection page's form, built in code in the shape of a
// Designer form (object names, sizes, stretches and style sheets).
#include "deviceconnectionview_ui.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <utility>

namespace {

const char* const kTitle = "font-size:16px;\nfont-weight:bold;";
const char* const kBody = "font-size:14px;";
const char* const kHeading = "font-size:14px;\nfont-weight:bold;";
const char* const kLink = "font-size:16px;";

const char* const kOutlineButton =
    "QPushButton{color:#FF171717;background-color:#FFFFFFFF;border:2px solid #FF171717;border-radius:20px;"
    "font-size:16px;padding:0px 12px;}\n"
    "QPushButton:hover{color:#CC171717;background-color:#CCE7E7E7;border:2px solid #FF171717;}\n"
    "QPushButton:pressed{color:#FFFFFFFF;background-color:#FF171717;border:2px solid #FF171717;}\n"
    "QPushButton:disabled{color:#FFB2B2B2;background-color:#FFFFFFFF;border:2px solid #FFB2B2B2;}\n"
    "QPushButton:focus{outline:none;}";

QString primaryButton(const char* extra)
{
    return QStringLiteral(
               "QPushButton{color:#FFFFFFFF;background-color:#FF171717;border-radius:20px;font-size:16px;%1}\n"
               "QPushButton:hover{color:#CCFFFFFF;background-color:#CC171717;}\n"
               "QPushButton:pressed{color:#7FFFFFFF;background-color:#7F171717;}\n"
               "QPushButton:disabled{color:#4CFFFFFF;background-color:#FFB2B2B2;}\n"
               "QPushButton:focus{outline:none;}")
        .arg(QLatin1String(extra));
}

const char* const kCloseButton =
    "QPushButton{border-image:url(:/images/common/close_normal.png);}\n"
    "QPushButton::hover{border-image:url(:/images/common/close_hover.png);}\n"
    "QPushButton::pressed{border-image:url(:/images/common/close_pressed.png);}\n"
    "QPushButton::disabled{border-image:url(:/images/common/close_disabled.png);}";

QSpacerItem* gap(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSpacerItem* flexibleGap(int height = 40)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

QSpacerItem* sideGap(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

QSpacerItem* stretchSpacer(int width = 40)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

template<class Box>
Box* box(const char* name, int left = -1, int top = -1, int right = -1, int bottom = -1)
{
    auto* layout = new Box;
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(0);
    if (left >= 0)
        layout->setContentsMargins(left, top, right, bottom);
    return layout;
}

QHBoxLayout* row(const char* name, int left = -1, int top = -1, int right = -1, int bottom = -1)
{
    return box<QHBoxLayout>(name, left, top, right, bottom);
}

QVBoxLayout* column(const char* name, int left = -1, int top = -1, int right = -1, int bottom = -1)
{
    return box<QVBoxLayout>(name, left, top, right, bottom);
}

// A widget alone in its row between two expanding spacers.
QHBoxLayout* centred(const char* rowName, QWidget* widget)
{
    QHBoxLayout* layout = row(rowName);
    layout->addItem(stretchSpacer());
    layout->addWidget(widget);
    layout->addItem(stretchSpacer());
    return layout;
}

void fixHeight(QWidget* widget, int height)
{
    widget->setMinimumHeight(height);
    widget->setMaximumHeight(height);
}

// A page's column inside a margin-free outer column (sides: the outer
// column's left and right margins).
QVBoxLayout* pageColumns(QWidget* page, const char* outerName, QVBoxLayout* inner, int sides = 0)
{
    QVBoxLayout* outer = column(outerName, sides, 0, sides, 0);
    outer->addLayout(inner);
    page->setLayout(outer);
    return inner;
}

QWidget* newPage(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    page->setStyleSheet(QStringLiteral("QWidget#%1{border:1px solid #EAEAEA;border-radius:26px;}")
                            .arg(QLatin1String(name)));
    return page;
}

}

namespace Ui {

void DeviceConnectionView::setupUi(QWidget* page)
{
    m_texts.clear();
    m_toolTips.clear();
    m_emptied.clear();
    auto label = [this](const char* name, const char* style, const char* key = nullptr) {
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        if (style)
            l->setStyleSheet(QString::fromLatin1(style));
        if (key)
            m_texts.append({l, key});
        else
            m_emptied.append(l);
        return l;
    };
    auto button = [this](const char* name, const QString& style, const char* key) {
        auto* b = new QPushButton;
        b->setObjectName(QString::fromLatin1(name));
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(style);
        if (key)
            m_texts.append({b, key});
        return b;
    };
    // A page's bold title, centred in its row.
    auto pageTitle = [&](const char* name, const char* key) {
        QLabel* l = label(name, kTitle, key);
        fixHeight(l, 23);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    // "Not working?" over the contact text, which the page fills in.
    auto notWorkAbove = [&](const char* name) {
        QLabel* l = label(name, kHeading, QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_NotWorkAbove"));
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        l->setWordWrap(true);
        return l;
    };
    auto contactUs = [&](QLabel*& member, const char* name) {
        member = new QLabel;
        member->setObjectName(QString::fromLatin1(name));
        member->setStyleSheet(QString::fromLatin1(kBody));
        member->setWordWrap(true);
        return member;
    };
    auto linkLabel = [&](const char* name) {
        QLabel* l = label(name, kLink);
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    auto stepIcon = [&](const char* name, const char* picture) {
        QLabel* l = label(name, nullptr);
        l->setFixedSize(16, 18);
        l->setStyleSheet(QStringLiteral("border-image:url(:/images/connectpage/%1.png);margin-top:2px;")
                             .arg(QLatin1String(picture)));
        return l;
    };
    auto advice = [&](const char* rowName, QHBoxLayout*& member, const char* icon, const char* picture,
                      const char* textName, const char* key, Qt::Alignment alignment) {
        member = row(rowName);
        member->addWidget(stepIcon(icon, picture));
        member->addItem(sideGap(10));
        QLabel* text = label(textName, kBody, key);
        text->setWordWrap(true);
        if (alignment)
            text->setAlignment(alignment);
        member->addWidget(text);
        return member;
    };
    auto searchAgain = [&](const char* name, const char* extra, int minWidth) {
        QPushButton* b = button(name, primaryButton(extra), QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_Research"));
        b->setMinimumSize(minWidth, 40);
        b->setMaximumHeight(40);
        return b;
    };
    auto linkRow = [&](const char* rowName, QLabel*& member, const char* name) {
        QHBoxLayout* layout = row(rowName, 16, 0, 16, 8);
        member = linkLabel(name);
        layout->addWidget(member);
        return layout;
    };

    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("DeviceConnectionView"));
    page->resize(701, 558);
    page->setMinimumSize(701, 0);
    page->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    horizontalLayout = row("horizontalLayout", 0, 0, 0, 0);
    widgetMain = new QWidget(page);
    widgetMain->setObjectName(QStringLiteral("widgetMain"));
    widgetMain->setStyleSheet(QStringLiteral(
        "QWidget{background-color:#FFFFFF;color:#171717;}\nQWidget#widgetMain{border-radius:26px;}"));
    horizontalLayout->addWidget(widgetMain);
    page->setLayout(horizontalLayout);

    QHBoxLayout* horizontalLayout_3 = row("horizontalLayout_3", 36, 20, 18, 25);
    widgetMain->setLayout(horizontalLayout_3);
    QHBoxLayout* horizontalLayout_2 = row("horizontalLayout_2");
    horizontalLayout_3->addLayout(horizontalLayout_2);

    QVBoxLayout* verticalLayout_3 = column("verticalLayout_3", 0, 5, 0, 0);
    stkMainLeft = new QStackedWidget(widgetMain);
    stkMainLeft->setObjectName(QStringLiteral("stkMainLeft"));
    stkMainLeft->setMinimumSize(277, 0);
    stkMainLeft->setMaximumSize(277, QWIDGETSIZE_MAX);
    verticalLayout_3->addWidget(stkMainLeft);
    horizontalLayout_2->addLayout(verticalLayout_3);
    horizontalLayout_2->addItem(sideGap(16));

    QVBoxLayout* verticalLayout_2 = column("verticalLayout_2", 0, 5, 0, 0);
    stkMainRight = new QStackedWidget(widgetMain);
    stkMainRight->setObjectName(QStringLiteral("stkMainRight"));
    QSizePolicy preferred(QSizePolicy::Preferred, QSizePolicy::Preferred);
    stkMainRight->setSizePolicy(preferred);
    stkMainRight->setMinimumSize(314, 0);
    verticalLayout_2->addWidget(stkMainRight);
    horizontalLayout_2->addLayout(verticalLayout_2);
    horizontalLayout_2->addItem(sideGap(10));

    QVBoxLayout* verticalLayout = column("verticalLayout");
    btnClose = button("btnClose", QString::fromLatin1(kCloseButton), nullptr);
    btnClose->setFixedSize(22, 22);
    m_toolTips.append({btnClose, QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_Close")});
    m_emptied.append(btnClose);
    verticalLayout->addWidget(btnClose);
    verticalLayout->addItem(flexibleGap());
    horizontalLayout_2->addLayout(verticalLayout);

    // Left 0: the connected machine.
    pageConnectedDevice = newPage("pageConnectedDevice");
    {
        QVBoxLayout* inner = pageColumns(pageConnectedDevice, "verticalLayout_7", column("verticalLayout_6"), 1);
        inner->addItem(gap(30));
        label_3 = pageTitle("label_3", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_CurrentMachineDetails"));
        inner->addLayout(centred("horizontalLayout_6", label_3));
        inner->addItem(gap(19));
        labDevicePic = label("labDevicePic", "");
        labDevicePic->setFixedSize(133, 90);
        inner->addLayout(centred("horizontalLayout_7", labDevicePic));
        inner->addItem(gap(10));
        struct Detail
        {
            QWidget** row;
            const char* rowName;
            int height;
            const char* layoutName;
            QLabel** caption;
            const char* captionName;
            const char* key;
            Qt::Alignment alignment;
            QLabel** value;
            const char* valueName;
        };
        const Qt::Alignment rightTop = Qt::AlignRight | Qt::AlignTop;
        const Detail details[] = {
            {&widgetModel, "widgetModel", 36, "horizontalLayout_10", &label_6, "label_6", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_CurrentMachineName"),
             rightTop, &labDeviceName, "labDeviceName"},
            {&widgetMacAddr, "widgetMacAddr", 36, "horizontalLayout_12", &label_11, "label_11",
             QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_CurrentMachineMac"), rightTop, &labDeviceMac, "labDeviceMac"},
            {&widgetBleVer, "widgetBleVer", 36, "horizontalLayout_8", &label_13, "label_13", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_btFwVersion"),
             Qt::AlignLeft | Qt::AlignTop, &labDeviceBleVer, "labDeviceBleVer"},
            {&widgetFirmwareVer, "widgetFirmwareVer", 36, "horizontalLayout_17", &label_9, "label_9",
             QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_CurrentMachineFirmwareVer"), rightTop, &labDeviceFirmwareVer, "labDeviceFirmwareVer"},
            {&widgetCode, "widgetCode", 40, "horizontalLayout_15", &label_7, "label_7", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_CurrentMachineSN"),
             rightTop, &labDeviceSN, "labDeviceSN"},
        };
        for (const Detail& d : details) {
            auto* w = new QWidget;
            w->setObjectName(QString::fromLatin1(d.rowName));
            fixHeight(w, d.height);
            QHBoxLayout* layout = row(d.layoutName, 20, 0, 20, 0);
            w->setLayout(layout);
            *d.caption = label(d.captionName, kBody, d.key);
            (*d.caption)->setWordWrap(true);
            (*d.caption)->setAlignment(d.alignment);
            *d.value = label(d.valueName, kBody);
            (*d.value)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            layout->addWidget(*d.caption);
            layout->addWidget(*d.value);
            *d.row = w;
            inner->addWidget(w);
        }
        inner->addItem(flexibleGap());
        QHBoxLayout* disconnectRow = row("horizontalLayoutDisconnect");
        btnDisconnect = button("btnDisconnect", QString::fromLatin1(kOutlineButton), QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_DisconnectMachine"));
        btnDisconnect->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        btnDisconnect->setMinimumSize(160, 40);
        btnDisconnect->setMaximumHeight(40);
        disconnectRow->addItem(new QSpacerItem(35, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        disconnectRow->addWidget(btnDisconnect);
        disconnectRow->addItem(new QSpacerItem(35, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        inner->addLayout(disconnectRow);
        inner->addItem(gap(40));
    }
    stkMainLeft->addWidget(pageConnectedDevice);

    // Left 1: no machine.
    pageNoDevice = newPage("pageNoDevice");
    {
        QVBoxLayout* inner = pageColumns(pageNoDevice, "verticalLayout_5", column("verticalLayout_4"));
        inner->addItem(flexibleGap());
        label_2 = label("label_2", "border-image:url(:/images/connectpage/no_connected_device.png);");
        label_2->setFixedSize(50, 43);
        inner->addLayout(centred("horizontalLayout_4", label_2));
        inner->addItem(gap(10));
        QLabel* none = new QLabel;
        none->setObjectName(QStringLiteral("label"));
        none->setStyleSheet(QString::fromLatin1(kBody));
        none->setAlignment(Qt::AlignCenter);
        fixHeight(none, 20);
        m_texts.append({none, QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_NoConnectedMachine")});
        this->label = none;
        inner->addLayout(centred("horizontalLayout_5", none));
        inner->addItem(flexibleGap());
    }
    stkMainLeft->addWidget(pageNoDevice);

    // Right 0: searching.
    pageSearching = newPage("pageSearching");
    {
        verticalLayout_8 = pageColumns(pageSearching, "verticalLayout_9", column("verticalLayout_8"));
        QVBoxLayout* inner = verticalLayout_8;
        inner->addItem(gap(30));
        label_5 = pageTitle("label_5", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_SearchDevice"));
        inner->addLayout(centred("horizontalLayout_13", label_5));
        inner->addItem(gap(10));
        label_8 = label("label_8", kBody, QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_ConnectByUSBOrBth"));
        fixHeight(label_8, 20);
        label_8->setAlignment(Qt::AlignCenter);
        inner->addLayout(centred("horizontalLayout_18", label_8));
        inner->addItem(flexibleGap());
        labSearchingGif = label("labSearchingGif", nullptr);
        labSearchingGif->setFixedSize(92, 92);
        inner->addLayout(centred("horizontalLayout_19", labSearchingGif));
        inner->addItem(gap(20));
        labSearchingTips = label("labSearchingTips", "font-size:12px;\ncolor:#BCBCBC;", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_SearchingDevice"));
        inner->addLayout(centred("horizontalLayout_20", labSearchingTips));
        inner->addItem(flexibleGap());
        QHBoxLayout* links = row("horizontalLayout_56", 12, 0, 12, 16);
        label_50 = linkLabel("label_50");
        links->addWidget(label_50);
        inner->addLayout(links);
        inner->setStretch(4, 60);
        inner->setStretch(8, 144);
    }
    stkMainRight->addWidget(pageSearching);

    // Right 1: search failed.
    pageSearchFailed = newPage("pageSearchFailed");
    {
        verticalLayoutSearchFailed =
            pageColumns(pageSearchFailed, "verticalLayout_21", column("verticalLayoutSearchFailed", 30, 0, 30, 0));
        QVBoxLayout* inner = verticalLayoutSearchFailed;
        inner->addItem(gap(30));
        label_35 = pageTitle("label_35", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_SearchFailed"));
        inner->addLayout(centred("horizontalLayout_44", label_35));
        inner->addItem(gap(10));
        inner->addLayout(row("horizontalLayout_52"));
        widgetSearchFailed = new QWidget;
        widgetSearchFailed->setObjectName(QStringLiteral("widgetSearchFailed"));
        fixHeight(widgetSearchFailed, 325);
        QVBoxLayout* holder = column("verticalLayout_22", 0, 0, 0, 0);
        widgetSearchFailed->setLayout(holder);
        scrollArea = new QScrollArea;
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setWidgetResizable(true);
        scrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
        holder->addWidget(scrollArea);
        scrollAreaWidgetContents = new QWidget;
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        scrollAreaWidgetContents->setGeometry(0, 0, 252, 323);
        QVBoxLayout* contents = column("verticalLayout_24", 0, 0, 3, 0);
        scrollAreaWidgetContents->setLayout(contents);
        QVBoxLayout* steps = column("verticalLayout_23", 0, 0, 0, 0);
        steps->setSizeConstraint(QLayout::SetMinimumSize);
        contents->addLayout(steps);
        const Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;
        steps->addLayout(advice("hboxSearchPowerOnDevice", hboxSearchPowerOnDevice, "label_36", "device_power_on",
                                "label_37", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSurePowerOn"), leftTop));
        hboxSearchPowerOnDevice->setContentsMargins(0, 0, 0, 10);
        QLabel* usb = label("label_41", kHeading, QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_USBConnect"));
        fixHeight(usb, 20);
        steps->addWidget(usb);
        steps->addLayout(advice("hboxSearchUSBConnection", hboxSearchUSBConnection, "label_38",
                                "device_connection", "label_39", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSureConnectLine"), {}));
        hboxSearchUSBConnection->setContentsMargins(0, 10, 0, 10);
        QHBoxLayout* bthTitle = row("horizontalLayout_53");
        QLabel* bth = label("label_42", kHeading, QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_BluetoothConnect"));
        fixHeight(bth, 20);
        bthTitle->addWidget(bth);
        steps->addLayout(bthTitle);
        steps->addLayout(advice("hboxSearchPowerOnBth", hboxSearchPowerOnBth, "label_43", "device_connection",
                                "label_46", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSureTurnOnBth"), leftTop));
        hboxSearchPowerOnBth->setContentsMargins(0, 10, 0, 5);
        steps->addLayout(advice("hboxSearchDeviceNearby", hboxSearchDeviceNearby, "label_44", "device_nearby",
                                "label_47", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSureVeryClose"), leftTop));
        hboxSearchDeviceNearby->setContentsMargins(0, 0, 0, 5);
        steps->addLayout(advice("hboxSearchSystemRight", hboxSearchSystemRight, "label_45", "device_match",
                                "labSearchFailedSystemRight", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_DeviceMatch"), leftTop));
        hboxSearchSystemRight->setContentsMargins(0, 0, 0, 10);
        steps->addItem(flexibleGap());
        QHBoxLayout* notWork = row("horizontalLayout_49", 0, 10, 0, 7);
        notWork->addWidget(notWorkAbove("label_40"));
        steps->addLayout(notWork);
        QHBoxLayout* contact = row("horizontalLayout_50", 0, 0, 0, 0);
        contact->addWidget(contactUs(labSearchFailedContactUS, "labSearchFailedContactUS"));
        steps->addLayout(contact);
        scrollArea->setWidget(scrollAreaWidgetContents);
        inner->addWidget(widgetSearchFailed);
        inner->addItem(flexibleGap());
        inner->addLayout(linkRow("horizontalLayout_34", label_16, "label_16"));
        QHBoxLayout* again = row("horizontalLayout_51");
        btnSearchAgainSearchFailed =
            searchAgain("btnSearchAgainSearchFailed", "min-width:160px;height:40px;padding:0px 12px;", 188);
        again->addWidget(btnSearchAgainSearchFailed, 0, Qt::AlignHCenter);
        inner->addLayout(again);
        inner->addItem(flexibleGap());
    }
    stkMainRight->addWidget(pageSearchFailed);

    // Right 2: USB connection failed.
    pageConnectUSBFailed = newPage("pageConnectUSBFailed");
    {
        QVBoxLayout* inner =
            pageColumns(pageConnectUSBFailed, "verticalLayout_17", column("verticalLayout_16", 30, 0, 30, 0));
        inner->addItem(gap(30));
        QLabel* title = pageTitle("label_19", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_ConnectFailed"));
        inner->addLayout(centred("horizontalLayout_32", title));
        inner->addItem(gap(15));
        labUSBNotAnswering = label("labUSBNotAnswering", kBody, QT_TRANSLATE_NOOP("DeviceConnectionView",
                                                                                  "cut_MachineNotAnswering"));
        labUSBNotAnswering->setWordWrap(true);
        labUSBNotAnswering->hide();
        inner->addWidget(labUSBNotAnswering);
        inner->addItem(gap(10));
        inner->addLayout(advice("hboxUSBFailedPowerOn", hboxUSBFailedPowerOn, "label_20", "device_power_on",
                                "label_21", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSurePowerOn"), {}));
        inner->addItem(gap(10));
        inner->addLayout(advice("hboxUSBFailedConnection", hboxUSBFailedConnection, "label_23",
                                "device_connection", "label_22", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSureConnectLine"), {}));
        inner->addItem(flexibleGap(30));
        QHBoxLayout* notWork = row("horizontalLayout_37");
        notWork->addWidget(notWorkAbove("label_25"));
        inner->addLayout(notWork);
        inner->addItem(gap(10));
        QHBoxLayout* contact = row("horizontalLayout_36");
        contact->addWidget(contactUs(labConnectUSBFailedContactUS, "labConnectUSBFailedContactUS"));
        inner->addLayout(contact);
        inner->addItem(gap(20));
        inner->addLayout(linkRow("horizontalLayout_40", label_48, "label_48"));
        btnSearchAgainUSBFailed = searchAgain("btnSearchAgainUSBFailed", "", 160);
        inner->addLayout(centred("horizontalLayout_35", btnSearchAgainUSBFailed));
        inner->addItem(gap(40));
    }
    stkMainRight->addWidget(pageConnectUSBFailed);

    // Right 3: Bluetooth connection failed.
    pageConnectBluetoothFailed = newPage("pageConnectBluetoothFailed");
    {
        verticalLayout_19 = column("verticalLayout_19", 2, 30, 2, 40);
        verticalLayout_19->setSpacing(20);
        pageConnectBluetoothFailed->setLayout(verticalLayout_19);
        scrollArea_2 = new QScrollArea;
        scrollArea_2->setObjectName(QStringLiteral("scrollArea_2"));
        scrollArea_2->setWidgetResizable(true);
        scrollArea_2->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        scrollAreaWidgetContents_2 = new QWidget;
        scrollAreaWidgetContents_2->setObjectName(QStringLiteral("scrollAreaWidgetContents_2"));
        scrollAreaWidgetContents_2->setGeometry(0, 0, 235, 209);
        gridLayout = new QGridLayout(scrollAreaWidgetContents_2);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(18, 0, 18, 0);
        QVBoxLayout* all = column("verticalLayout_25");
        QVBoxLayout* steps = column("verticalLayout_18");
        steps->setSpacing(8);
        QLabel* title = pageTitle("label_24", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_ConnectFailed"));
        steps->addLayout(centred("horizontalLayout_38", title));
        const Qt::Alignment leftTop = Qt::AlignLeft | Qt::AlignTop;
        steps->addLayout(advice("hboxBtnFailedPowerOn", hboxBtnFailedPowerOn, "label_26", "device_power_on",
                                "label_27", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSurePowerOn"), leftTop));
        steps->addLayout(advice("hboxBtnFailedTurnOn", hboxBtnFailedTurnOn, "label_28", "device_connection",
                                "label_29", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSureTurnOnBth"), leftTop));
        steps->addLayout(advice("hboxBtnFailedNearby", hboxBtnFailedNearby, "label_33", "device_nearby",
                                "label_31", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_MakeSureVeryClose"), leftTop));
        steps->addLayout(advice("hboxBtnFailedSystemRight", hboxBtnFailedSystemRight, "label_34",
                                "device_match", "label_32", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_DeviceMatch"), Qt::AlignLeft | Qt::AlignVCenter));
        all->addLayout(steps);
        all->addItem(flexibleGap(20));
        QVBoxLayout* help = column("verticalLayout_20");
        QHBoxLayout* notWork = row("horizontalLayout_41", 0, 0, 0, 0);
        notWork->addWidget(notWorkAbove("label_30"));
        help->addLayout(notWork);
        help->addWidget(contactUs(labConnectBthFailedContactUS, "labConnectBthFailedContactUS"));
        all->addLayout(help);
        gridLayout->addLayout(all, 0, 0, 1, 1);
        scrollArea_2->setWidget(scrollAreaWidgetContents_2);
        verticalLayout_19->addWidget(scrollArea_2);
        verticalLayout_19->addLayout(linkRow("horizontalLayout_55", label_49, "label_49"));
        QHBoxLayout* again = row("horizontalLayout_43");
        QHBoxLayout* empty = new QHBoxLayout;
        empty->setObjectName(QStringLiteral("horizontalLayout_48"));
        again->addLayout(empty);
        again->addItem(stretchSpacer());
        btnSearchAgainBluetoothFailed = searchAgain("btnSearchAgainBluetoothFailed", "", 160);
        again->addWidget(btnSearchAgainBluetoothFailed);
        again->addItem(stretchSpacer());
        verticalLayout_19->addLayout(again);
    }
    stkMainRight->addWidget(pageConnectBluetoothFailed);

    // Right 4: the machines found.
    pageDevicesList = newPage("pageDevicesList");
    {
        verticalLayout_14 = pageColumns(pageDevicesList, "verticalLayout_15", column("verticalLayout_14"));
        QVBoxLayout* inner = verticalLayout_14;
        QHBoxLayout* titleRow = row("horizontalLayout_28", 0, 30, 0, 20);
        label_17 = label("label_17", "font-size:16px;\nfont-weight:bold;\ncolor:#171717;", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_SearchDevice"));
        fixHeight(label_17, 23);
        label_17->setAlignment(Qt::AlignCenter);
        titleRow->addItem(stretchSpacer());
        titleRow->addWidget(label_17);
        titleRow->addItem(stretchSpacer());
        inner->addLayout(titleRow);
        QHBoxLayout* found = row("horizontalLayout_29");
        found->addItem(sideGap(24));
        label_18 = label("label_18", "font-size:14px;\ncolor:#A2A2A2;", QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_FoundDevices"));
        fixHeight(label_18, 20);
        found->addWidget(label_18);
        found->addItem(stretchSpacer());
        inner->addLayout(found);
        QHBoxLayout* listRow = row("horizontalLayout_30", 0, 0, 0, 10);
        listRow->addItem(sideGap(10));
        widgetDeviceList = new QWidget;
        widgetDeviceList->setObjectName(QStringLiteral("widgetDeviceList"));
        widgetDeviceList->setMinimumHeight(220);
        listRow->addWidget(widgetDeviceList);
        listRow->addItem(sideGap(2));
        inner->addLayout(listRow);
        inner->addLayout(linkRow("horizontalLayout_16", noDeviceCanConect, "noDeviceCanConect"));
        noDeviceCanConect->setLayoutDirection(Qt::LeftToRight);
        QHBoxLayout* againRow = row("horizontalLayout_31", 0, 0, 0, 40);
        btnSearchAgainList = searchAgain("btnSearchAgainList", "height:40px;min-width:160px;", 188);
        againRow->addItem(stretchSpacer());
        againRow->addWidget(btnSearchAgainList);
        againRow->addItem(stretchSpacer());
        inner->addLayout(againRow);
        inner->setStretch(2, 1);
    }
    stkMainRight->addWidget(pageDevicesList);

    // Right 5 and 6: Bluetooth off, with the picture of each system.
    auto bluetoothOff = [&](const char* pageName, const char* outerName, const char* innerName,
                            const char* rows[5], const char* titleName, const char* textName,
                            QLabel*& picture, const char* pictureName, QSize pictureSize, const char* pictureFile,
                            QLabel*& link, const char* linkName, QPushButton*& again, const char* againName) {
        QWidget* p = newPage(pageName);
        QVBoxLayout* inner = pageColumns(p, outerName, column(innerName));
        inner->addItem(gap(30));
        QHBoxLayout* titleRow = row(rows[0], 2, 0, 2, 0);
        QLabel* title = pageTitle(titleName, QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_BluetoothNotOpen"));
        titleRow->addWidget(title);
        inner->addLayout(titleRow);
        inner->addItem(gap(10));
        QHBoxLayout* textRow = row(rows[1], 2, 0, 2, 0);
        QLabel* text = label(textName, kBody, QT_TRANSLATE_NOOP("DeviceConnectionView", "cut_TurnOnBluetooth"));
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        textRow->addWidget(text);
        inner->addLayout(textRow);
        inner->addItem(flexibleGap());
        picture = label(pictureName, nullptr);
        picture->setFixedSize(pictureSize);
        picture->setStyleSheet(QStringLiteral("border-image: url(:/images/connectpage/%1);")
                                   .arg(QLatin1String(pictureFile)));
        inner->addLayout(centred(rows[2], picture));
        inner->addItem(flexibleGap());
        inner->addLayout(linkRow(rows[3], link, linkName));
        again = searchAgain(againName, "", 160);
        inner->addLayout(centred(rows[4], again));
        inner->addItem(gap(40));
        return std::make_pair(p, inner);
    };
    const char* winRows[5] = {"horizontalLayout_9", "horizontalLayout_21", "horizontalLayout_22",
                              "horizontalLayout_11", "horizontalLayout_23"};
    auto win = bluetoothOff("pageBthNotOpenWin", "verticalLayout_11", "verticalLayout_10", winRows, "label_10",
                            "label_12", labNotOpenWin, "labNotOpenWin", QSize(292, 177),
                            "open_bluetooth_win_zh_CN.png", noDeviceCanConect_2, "noDeviceCanConect_2",
                            btnSearchAgainWin, "btnSearchAgainWin");
    pageBthNotOpenWin = win.first;
    verticalLayout_10 = win.second;
    verticalLayout_10->setStretch(4, 30);
    stkMainRight->addWidget(pageBthNotOpenWin);
    const char* macRows[5] = {"horizontalLayout_24", "horizontalLayout_25", "horizontalLayout_26",
                              "horizontalLayout_14", "horizontalLayout_27"};
    auto mac = bluetoothOff("pageBthNotOpenMac", "verticalLayout_13", "verticalLayout_12", macRows, "label_14",
                            "label_15", labNotOpenMac, "labNotOpenMac", QSize(299, 187),
                            "open_bluetooth_mac_zh_CN.png", label_4, "label_4", btnSearchAgainMac,
                            "btnSearchAgainMac");
    pageBthNotOpenMac = mac.first;
    verticalLayout_12 = mac.second;
    verticalLayout_12->setStretch(4, 30);
    verticalLayout_12->setStretch(6, 46);
    stkMainRight->addWidget(pageBthNotOpenMac);

    retranslateUi(page);
    stkMainLeft->setCurrentIndex(0);
    stkMainRight->setCurrentIndex(1);
    QMetaObject::connectSlotsByName(page);
}

void DeviceConnectionView::retranslateUi(QWidget* page)
{
    page->setWindowTitle(QCoreApplication::translate("DeviceConnectionView", "DeviceConnectionView"));
    page->setStyleSheet(QString::fromLatin1(kOutlineButton));
    for (QWidget* widget : qAsConst(m_emptied)) {
        if (auto* l = qobject_cast<QLabel*>(widget))
            l->setText(QString());
        else if (auto* b = qobject_cast<QPushButton*>(widget))
            b->setText(QString());
    }
    for (const Text& t : qAsConst(m_texts)) {
        const QString text = QCoreApplication::translate("DeviceConnectionView", t.key);
        if (auto* l = qobject_cast<QLabel*>(t.widget))
            l->setText(text);
        else if (auto* b = qobject_cast<QPushButton*>(t.widget))
            b->setText(text);
    }
    for (const Text& t : qAsConst(m_toolTips))
        t.widget->setToolTip(QCoreApplication::translate("DeviceConnectionView", t.key));
}

}
