#pragma once

#include "klfontmodel.h"

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

class QCheckBox;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The font panel's filter popup: one collapsible group of check boxes per
// filter kind (classification, language, style), preset from the panel's
// filter sets. Confirm sends the chosen id sets (an empty set is "All"),
// Reset restores the default choice, losing activation cancels. The panel
// makes a new popup at each opening. GUI thread.
class KLFontFilterWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KLFontFilterWidget(QWidget* parent = nullptr);
    ~KLFontFilterWidget() override;

    void setFilterSets(QSet<int> classificationIds, QSet<int> languageIds, QSet<int> styleIds);
    void initUI(QVector<KLFontModel::FontGroupInfo> groups);
    // Only the style group stays open (the popup came from the more button).
    void expandStyleGroup();

    QPushButton* headerButton(int kind) const;  // 0 classification, 1 language, 2 style

public slots:
    void on_btnReset_clicked();
    void on_btnOk_clicked();

signals:
    void startFilterData(QSet<int> classificationIds, QSet<int> languageIds, QSet<int> styleIds);
    void closeWindow(bool okBtn = false);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;

private:
    enum Kind { Classification = 0, Language = 1, Style = 2 };
    void buildForm();
    void buildGroup(Kind kind, const KLFontModel::FontGroupInfo& group);
    QList<QCheckBox*>& boxesOf(Kind kind);
    QSet<int>& setOf(Kind kind);

    QWidget* m_pUi = nullptr;  // the form's main panel
    QScrollArea* m_pScrollArea = nullptr;
    QVBoxLayout* m_pMainLayout = nullptr;
    QList<QCheckBox*> m_listClassificationBoxes;
    QList<QCheckBox*> m_listLanguageBoxes;
    QList<QCheckBox*> m_listStyleBoxes;
    QSet<int> m_setClassificationIds;
    QSet<int> m_setLanguageIds;
    QSet<int> m_setStyleIds;
    QPointer<QPushButton> m_pClassificationHeader;
    QPointer<QPushButton> m_pLanguageHeader;
    QPointer<QPushButton> m_pStyleHeader;
    bool m_bConfirmed = false;
};
