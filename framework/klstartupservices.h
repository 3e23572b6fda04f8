#pragma once

#include <QObject>

// Certificate set-up at start. Nothing needs setting up on this platform: the
// call is logged and reports success.
class KLCertManager
{
public:
    static bool InitLocalCert();
};

// Framework service started first thing after the application object. Nothing
// runs on this platform: init is logged and reports success.
class KLDozorovManager : public QObject
{
    Q_OBJECT
public:
    // The single object. It lives until the process ends and never takes a
    // parent, so the argument is ignored.
    static KLDozorovManager* Instance(QObject* parent = nullptr);

    bool init();

private:
    explicit KLDozorovManager(QObject* parent);
};
