#include "window/Help.h"

#include "platform/Product.h"
#include "platform/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Help {

QString UserGuideFile() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList places = {
        QStringLiteral("doc/user-guide.html"),                              // the Windows downloads
        QStringLiteral("../share/doc/quarn-radio-channel/user-guide.html"), // the package
        QStringLiteral("../docs/user-guide.html"),                          // the build
    };
    for (const QString& place : places) {
        const QFileInfo guide(program.filePath(place));
        if (guide.isFile())
            return QDir::toNativeSeparators(guide.canonicalFilePath());
    }
    return QString();
}

QString AboutText(const QString& settingsFile, const QString& listFile) {
    const QString name = QString::fromLatin1(Product::Name);
    return QCoreApplication::translate(
               "Help",
               "%1 %2 (%3, %4)\n"
               "Built with Qt %5, running on Qt %6.\n"
               "%7\n\n"
               "%1 is proprietary software of Quarn. It uses the Qt libraries under the GNU "
               "Lesser General Public License version 3 (LGPL-3.0); on Windows it ships with "
               "them and with the MinGW-w64 runtime (the GCC runtime library exception, "
               "winpthreads under the MIT licence). Their licence texts and where their source "
               "is are in the licenses folder of the Windows downloads and in the package's "
               "copyright file.\n\n"
               "Settings file: %8\n"
               "Current list file: %9")
        .arg(name, QString::fromLatin1(Product::Version), Version::VersionText(),
             Version::BuildText(), QStringLiteral(QT_VERSION_STR), QString::fromLatin1(qVersion()),
             QString::fromLatin1(Product::Copyright), QDir::toNativeSeparators(settingsFile),
             QDir::toNativeSeparators(listFile));
}

QString UsageText() {
    return QCoreApplication::translate(
               "Help",
               "Usage: Quarn_RadioChannel [options] [file] [-- file]\n"
               "%1 prepares the channel plan of a UHF radio.\n\n"
               "  file         a frequency list file to open, or a CHIRP or RT Systems CSV to\n"
               "               import through its preview\n"
               "  --           everything after it is a file name, even one that starts with\n"
               "               a dash\n"
               "  -h, --help   shows this text\n"
               "  --version    shows the version\n"
               "The other options are Qt's (-platform, -style ...).\n")
        .arg(QString::fromLatin1(Product::Name));
}

QString VersionLine() {
    return QStringLiteral("%1 %2 (%3, %4)\n")
        .arg(QString::fromLatin1(Product::Name), QString::fromLatin1(Product::Version),
             Version::VersionText(), Version::BuildText());
}

} // namespace Help
