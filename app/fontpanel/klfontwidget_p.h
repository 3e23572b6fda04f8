#pragma once

#include "klfontwidget.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSpacerItem;
class QStackedWidget;
class QWidget;

// The panel's form: the widgets the code reaches by name.
struct KLFontWidget::Form
{
    QWidget* widgetMain = nullptr;
    QHBoxLayout* horizontalLayoutTitle = nullptr;
    QHBoxLayout* hboxFontSearch = nullptr;
    QHBoxLayout* hboxFontTabTitle = nullptr;
    QSpacerItem* tagSpacer = nullptr;
    QHBoxLayout* hboxFontStyle = nullptr;
    QStackedWidget* stkFontCards = nullptr;
    QScrollArea* scrollAreaAll = nullptr;
    QScrollArea* scrollAreaCollect = nullptr;
    QScrollArea* scrollAreaRecently = nullptr;
    QGridLayout* gridLayoutCardsAll = nullptr;
    QGridLayout* gridLayoutCardsCollect = nullptr;
    QGridLayout* gridLayoutCardsRecently = nullptr;
    QLabel* labTryAgain = nullptr;
    QLabel* labTryAgain_2 = nullptr;
    QStackedWidget* stkBottomStatus = nullptr;
    QLabel* labLoading = nullptr;
    QLabel* labLoadingRefresh = nullptr;
};
