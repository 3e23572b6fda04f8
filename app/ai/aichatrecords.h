#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Value records of the AI assistant: the chat message (stored, handed to QML
// as a map) and the records read from the server's replies.

// Bounds on what a server reply may bring; a reply beyond them is refused.
namespace AIReplyLimits {
constexpr int kMaxImages = 16;          // images of one generation
constexpr int kMaxGroups = 64;          // style groups of the catalogue
constexpr int kMaxStylesPerGroup = 256;
constexpr int kMaxTextLength = 4096;    // any one text (URL, name, id)
constexpr int kMaxPromptLength = 1000;  // a prompt, as the input pane bounds it
constexpr qint64 kMaxReplyBytes = 2 * 1024 * 1024;
}

// Reads an id: a JSON integer or a text of digits (an optional "-" first),
// within 64 bits. Missing or null gives 0 and true; anything else false.
bool readAiId(const QJsonValue& value, qint64* out);

struct AIChatMessageData
{
    qint64 id = 0;
    QString userKey;
    bool byMe = false;
    QDateTime timestamp;
    QString sendMessage;
    bool sendIsSuccess = true;
    qint64 receiveId = 0;
    QStringList imageUrls;
    QStringList networkImageUrls;
    QStringList localImageUrls;
    QStringList imageIds;
    bool isLike = false;
    bool isUnLike = false;
    qint64 styleId = 0;
    int scale = 0;
    int style = 0;
    int imageCount = 1;
    bool isTipText = false;
    bool inSendding = false;
    QString transientId;

    QVariantMap toVariantMap() const;
    static AIChatMessageData fromVariantMap(const QVariantMap& map);
};

struct AIImageItem
{
    QString imageType;
    QString imageUrl;
    QString imageId;

    // ok (may be null) turns false when a text is over its bound.
    static AIImageItem fromJson(const QJsonObject& json, bool* ok = nullptr);
};

struct AIGenerateTask
{
    qint64 taskId = 0;
    QList<AIImageItem> imageList;

    // ok (may be null) turns false for an id that is no number, too many
    // images or a text over its bound.
    static AIGenerateTask fromJson(const QJsonObject& json, bool* ok = nullptr);
};

struct AIImageStyle
{
    qint64 id = 0;
    qint64 type = 0;
    qint64 sort = 0;
    QString name;
    QString previewUrl;

    static AIImageStyle fromJson(const QJsonObject& json, bool* ok = nullptr);
    QVariantMap toVariantMap() const;
};

struct AIImageStyleGroup
{
    qint64 type = 0;
    QList<AIImageStyle> styleList;

    // Every style read carries the group's type.
    static AIImageStyleGroup fromJson(const QJsonObject& json, bool* ok = nullptr);
    QVariantMap toVariantMap() const;
};
