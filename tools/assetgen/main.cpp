// quillmoor-assetgen OUTDIR
//
// Paints every picture the game loads from cg/ and writes them into OUTDIR/cg/, and the
// program's icons into OUTDIR/icons/hicolor/NxN/apps/quillmoor.png.
// OUTDIR/cg/.stamp is written last, so the build can tell a finished run from an
// interrupted one.
#include "assetgen.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace quill::assetgen;

namespace {

std::vector<Picture> paint_everything() {
    std::vector<Picture> out;
    out.push_back({QStringLiteral("title.bmp"), draw_title(), FileKind::Bmp});
    out.push_back({QStringLiteral("cr.jpg"), draw_credit(), FileKind::Jpeg});
    out.push_back({QStringLiteral("map.bmp"), draw_island_map(false), FileKind::Bmp});
    out.push_back({QStringLiteral("map2.bmp"), draw_island_map(true), FileKind::Bmp});
    for (Picture& mark : draw_map_marks()) out.push_back(std::move(mark));
    out.push_back({QStringLiteral("star1.bmp"), draw_star_strip(20, 6), FileKind::Bmp});
    out.push_back({QStringLiteral("star2.bmp"), draw_star_strip(10, 6), FileKind::Bmp});
    out.push_back({QStringLiteral("00.bmp"), draw_effect_sheet(), FileKind::Bmp});
    for (Picture& adventurer : draw_adventurers()) out.push_back(std::move(adventurer));
    for (Picture& pet : draw_pets()) out.push_back(std::move(pet));
    out.push_back({QStringLiteral("man0.bmp"), draw_wisp_spirit(), FileKind::Bmp});
    out.push_back({QStringLiteral("man1.bmp"), draw_flame_spirit(), FileKind::Bmp});
    for (Picture& scene : draw_battle_scenes()) out.push_back(std::move(scene));
    out.push_back({QStringLiteral("pet_house.bmp"), draw_pet_house(), FileKind::Bmp});
    return out;
}

int fail(const QString& message) {
    std::fprintf(stderr, "quillmoor-assetgen: %s\n", message.toLocal8Bit().constData());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // Text needs a font database, which needs a GUI application; no display is required.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: quillmoor-assetgen OUTDIR\n");
        return 2;
    }

    const QString cg_dir = QDir(args.at(1)).filePath(QStringLiteral("cg"));
    if (!QDir().mkpath(cg_dir)) return fail(QStringLiteral("cannot create %1").arg(cg_dir));
    const QString stamp_path = QDir(cg_dir).filePath(QStringLiteral(".stamp"));
    if (QFile::exists(stamp_path) && !QFile::remove(stamp_path))
        return fail(QStringLiteral("cannot remove old %1").arg(stamp_path));

    for (const Picture& pic : paint_everything()) {
        const QString path = QDir(cg_dir).filePath(pic.name);
        QString error;
        const bool ok = pic.kind == FileKind::Jpeg ? write_jpeg(pic.image, path, 90, &error)
                                                   : write_bmp24(pic.image, path, &error);
        if (!ok) return fail(error);
    }

    // The program's icons for the desktop's theme, at the sizes desktops ask for.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString dir =
            QDir(args.at(1)).filePath(QStringLiteral("icons/hicolor/%1x%1/apps").arg(size));
        if (!QDir().mkpath(dir)) return fail(QStringLiteral("cannot create %1").arg(dir));
        const QString path = QDir(dir).filePath(QStringLiteral("quillmoor.png"));
        if (!draw_icon(size).save(path, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(path));
    }

    QFile stamp(stamp_path);
    if (!stamp.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(QStringLiteral("cannot write %1: %2").arg(stamp_path, stamp.errorString()));
    stamp.close();
    return 0;
}
