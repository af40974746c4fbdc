#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace prueba {

// Xvfb on a display of its own choosing, with openbox managing its windows.
class PantallaConGestor {
  public:
    // False when the programs are missing or would not start.
    bool abrir(QString& porQué) {
        for (const char* programa : {"Xvfb", "openbox", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty()) {
                porQué = QStringLiteral("%1 is not installed").arg(QString::fromLatin1(programa));
                return false;
            }
        }
        // Xvfb writes the number of the display it took to its standard output.
        xvfb_.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QByteArray número;
        while (!número.contains('\n') && xvfb_.waitForReadyRead(30000)) número += xvfb_.readAll();
        if (!número.contains('\n')) {
            porQué = QStringLiteral("Xvfb did not start");
            return false;
        }
        pantalla_ = QStringLiteral(":") + QString::fromLatin1(número.trimmed());
        qputenv("DISPLAY", pantalla_.toLatin1());
        // openbox runs its start-up command once it manages the screen.
        const QString listo = carpeta_.filePath(QStringLiteral("listo"));
        openbox_.start(QStringLiteral("openbox"),
                       {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                        QStringLiteral("touch ") + listo});
        for (int i = 0; i < 300 && !QFile::exists(listo); ++i) QThread::msleep(100);
        if (!QFile::exists(listo)) {
            porQué = QStringLiteral("openbox did not start");
            return false;
        }
        return true;
    }
    ~PantallaConGestor() {
        for (QProcess* p : {&openbox_, &xvfb_}) {
            p->terminate();
            p->waitForFinished(5000);
        }
    }

  private:
    QTemporaryDir carpeta_;
    QProcess xvfb_;
    QProcess openbox_;
    QString pantalla_;
};

}  // namespace prueba
