#include "klsavedialog.h"

#include "cglobalnotifycenter.h"
#include "savedialogparts.h"

#include "klbutton.h"
#include "kllineeditinputname.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using Kalvo::KLButton;
using Kalvo::KLLineEditInputName;

namespace {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QString& style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(style);
    return label;
}

QCheckBox* makeLocation(QWidget* parent, const QString& name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setCursor(Qt::PointingHandCursor);
    box->setStyleSheet(QStringLiteral("font-size:14px;color:#171717;"));
    return box;
}

}

KLSaveDialog::KLSaveDialog(QWidget* parent)
    : QDialog(parent)
{
    buildForm();
    // A frameless widget type: with a parent the dialog is drawn inside it.
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);

    // The form's named slots are connected; only then the style names.
    m_btnCancel->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_btnOK->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));

    m_closeButton = SaveDialogParts::makeCloseButton(this, 22, tr("cut_CommClose"));
    connect(m_closeButton, &QPushButton::clicked, this, &KLSaveDialog::closeWindow);
    m_titleRow->insertWidget(2, m_closeButton);

    m_nameEdit = new KLLineEditInputName(this);
    m_nameEdit->setPlaceholderText(tr("cut_EnterProjectName"));
    m_nameEdit->setMaxLength(kMaxNameLength);
    connect(m_nameEdit, &QLineEdit::textChanged, this, &KLSaveDialog::updateOkButton);
    m_nameRow->insertWidget(2, m_nameEdit);
    updateOkButton();

    QTimer::singleShot(0, this, [this] {
        if (m_nameEdit)
            m_nameEdit->setFocus();
    });
    activateWindow();
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            &KLSaveDialog::centerInParent);
}

KLSaveDialog::~KLSaveDialog() = default;

QString KLSaveDialog::untitledName()
{
    // The untitled text carries the tab's unsaved mark; a name is proposed without it.
    QString name = tr("cut_Untitled");
    name.remove(QLatin1Char('*'));
    name = name.trimmed();
    return name.isEmpty() ? tr("cut_Untitled") : name;
}

void KLSaveDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KLSaveDialog"));
    resize(538, 200);
    setMaximumSize(538, 200);
    setWindowTitle(QStringLiteral("Form"));

    QVBoxLayout* verticalLayout = SaveDialogParts::buildCard(this, m_card);
    m_card->setMaximumSize(538, 200);

    const QString text14 = QStringLiteral("font-size:14px;color:#3D3D3D;");

    m_titleRow = new QHBoxLayout;
    m_titleRow->setObjectName(QStringLiteral("horizontalLayoutTitle"));
    m_titleRow->setSpacing(0);
    m_titleRow->addWidget(SaveDialogParts::makeTitle(m_card, QStringLiteral("label"), tr("cut_Save")));
    m_titleRow->addSpacerItem(new QSpacerItem(20, 23, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(m_titleRow);
    verticalLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_nameRow = new QHBoxLayout;
    m_nameRow->setObjectName(QStringLiteral("horizontalLayoutName"));
    m_nameRow->setSpacing(0);
    QLabel* nameLabel = makeLabel(m_card, QStringLiteral("label_2"), tr("cut_ProjectName"), text14);
    nameLabel->setFixedHeight(28);
    m_nameRow->addWidget(nameLabel);
    m_nameRow->addSpacerItem(new QSpacerItem(20, 28, QSizePolicy::Fixed, QSizePolicy::Minimum));
    verticalLayout->addLayout(m_nameRow);
    verticalLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* locationRow = new QHBoxLayout;
    locationRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    locationRow->setSpacing(0);
    locationRow->addWidget(makeLabel(m_card, QStringLiteral("labSaveLocation"), tr("cut_SaveLocation"), text14));
    locationRow->addSpacerItem(new QSpacerItem(20, 22, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_checkBoxCloud = makeLocation(m_card, QStringLiteral("checkBoxCloud"), tr("cut_Cloud"));
    m_checkBoxCloud->setChecked(true);
    locationRow->addWidget(m_checkBoxCloud);
    locationRow->addSpacerItem(new QSpacerItem(20, 22, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_checkBoxLocal = makeLocation(m_card, QStringLiteral("checkBoxLocal"), tr("cut_Local"));
    locationRow->addWidget(m_checkBoxLocal);
    locationRow->addSpacerItem(new QSpacerItem(20, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(locationRow);
    verticalLayout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // One exclusive group: exactly one location is checked at any time.
    m_locations = new QButtonGroup(this);
    m_locations->setObjectName(QStringLiteral("buttonGroup"));
    m_locations->setExclusive(true);
    m_locations->addButton(m_checkBoxCloud);
    m_locations->addButton(m_checkBoxLocal);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    buttonRow->setSpacing(0);
    buttonRow->addSpacerItem(new QSpacerItem(20, 32, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnCancel = SaveDialogParts::makeSmallButton(m_card, QStringLiteral("btnCancel"), tr("cut_CommCancel"), 80,
                                                   QWIDGETSIZE_MAX);
    buttonRow->addWidget(m_btnCancel);
    buttonRow->addSpacerItem(new QSpacerItem(20, 32, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_btnOK = SaveDialogParts::makeSmallButton(m_card, QStringLiteral("btnOK"), tr("cut_CommConfirm"), 80,
                                               QWIDGETSIZE_MAX);
    buttonRow->addWidget(m_btnOK);
    verticalLayout->addLayout(buttonRow);

    QMetaObject::connectSlotsByName(this);
}

void KLSaveDialog::updateOkButton()
{
    m_btnOK->setEnabled(m_nameEdit && !m_nameEdit->text().isEmpty());
}

void KLSaveDialog::setProjectName(const QString& name)
{
    m_projectName = name.isEmpty() ? untitledName() : name;
    m_nameEdit->setText(m_projectName);
}

void KLSaveDialog::setSaveToCloud(bool cloud)
{
    (cloud ? m_checkBoxCloud : m_checkBoxLocal)->setChecked(true);
}

bool KLSaveDialog::isCloudChecked() const
{
    return m_checkBoxCloud->isChecked();
}

void KLSaveDialog::centerInParent()
{
    QRect area;
    if (QWidget* parent = parentWidget()) {
        area = QRect(QPoint(0, 0), parent->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->geometry();
    }
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

void KLSaveDialog::setControlsEnabled(bool enabled)
{
    m_closeButton->setEnabled(enabled);
    m_nameEdit->setEnabled(enabled);
    m_checkBoxCloud->setEnabled(enabled);
    m_checkBoxLocal->setEnabled(enabled);
    m_btnCancel->setEnabled(enabled);
    // OK stays off while the name is empty.
    m_btnOK->setEnabled(enabled && !m_nameEdit->text().isEmpty());
}

void KLSaveDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        on_btnCancel_clicked();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        on_btnOK_clicked();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void KLSaveDialog::on_btnCancel_clicked()
{
    // While a save runs (controls off) Escape must not end the dialog under it.
    if (!m_btnCancel->isEnabled())
        return;
    emit closeWindow();
}

void KLSaveDialog::on_btnOK_clicked()
{
    if (!m_btnOK->isEnabled())
        return;
    setControlsEnabled(false);
    m_saveToCloud = m_checkBoxCloud->isChecked();
    m_projectName = m_nameEdit->text();
    emit doSaveAction(m_saveToCloud, m_projectName);
}
