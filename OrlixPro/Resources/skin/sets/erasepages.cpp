// Pictures of the erase progress, fill, failure and finished pages: the small device, the step and
// hint icons (the arrow also serves the backup password dialog), the three page animations, the
// step pictures of the failure page, its Home button, the success animation and the two share
// buttons.

#include "SkinImageTable.h"
#include "SkinStyle.h"

#include <QPainterPath>
#include <QtMath>

#include <cmath>

using namespace SkinStyle;

namespace {

const QColor kFailure(226, 84, 72);
const QColor kFillWater(196, 226, 255);
const QColor kFillWave(168, 210, 252);
const QColor kDataBar(214, 220, 226);

// colour mixed with white by amount (0 unchanged, 1 white): the fades of the animations, since a
// GIF keeps no partial transparency.
QColor towardsWhite(const QColor &colour, qreal amount)
{
    return QColor::fromRgbF(colour.redF() + (1 - colour.redF()) * amount,
                            colour.greenF() + (1 - colour.greenF()) * amount,
                            colour.blueF() + (1 - colour.blueF()) * amount);
}

// A round badge with a white tick (success) or cross (failure), centred on c.
void stateBadge(QPainter &p, const QPointF &c, qreal radius, bool success)
{
    p.save();
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(success ? kSuccess : kFailure);
    p.drawEllipse(c, radius, radius);
    p.restore();
    const QRectF inner(c.x() - radius * 0.5, c.y() - radius * 0.5, radius, radius);
    if (success) {
        tick(p, inner.adjusted(-radius * 0.1, -radius * 0.1, radius * 0.1, radius * 0.1), Qt::white, radius * 0.28);
    } else {
        cross(p, inner.adjusted(radius * 0.1, radius * 0.1, -radius * 0.1, -radius * 0.1), Qt::white, radius * 0.26);
    }
}

// Rows of grey bars standing for the records on a phone's screen.
void dataRows(QPainter &p, const QRectF &screen, int rows, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const qreal step = screen.height() / (rows + 1);
    const qreal bar = qMax<qreal>(2, step * 0.34);
    for (int row = 0; row < rows; ++row) {
        const qreal y = screen.top() + step * (row + 1) - bar / 2;
        const qreal width = screen.width() * (row % 3 == 2 ? 0.5 : 0.76);
        p.drawRoundedRect(QRectF(screen.left() + screen.width() * 0.12, y, width, bar), bar / 2, bar / 2);
    }
    p.restore();
}

// A filled disc as large as the picture allows, centred; the caller draws the glyph on it.
void roundIcon(QPainter &p, const QSizeF &s, const QColor &ground)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    const qreal d = qMin(s.width(), s.height()) - 1;
    p.drawEllipse(QRectF((s.width() - d) / 2, (s.height() - d) / 2, d, d));
    p.restore();
}

// A white arrow pointing right in a blue circle.
void arrowIcon(QPainter &p, const QSizeF &s)
{
    roundIcon(p, s, kAccent);
    QPainterPath arrow;
    arrow.moveTo(s.width() * 0.3, s.height() / 2);
    arrow.lineTo(s.width() * 0.68, s.height() / 2);
    arrow.moveTo(s.width() * 0.52, s.height() * 0.32);
    arrow.lineTo(s.width() * 0.7, s.height() / 2);
    arrow.lineTo(s.width() * 0.52, s.height() * 0.68);
    p.setPen(pen(Qt::white, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
}

void shareButton(QPainter &p, const QSizeF &s, const QColor &ground, const QString &letter)
{
    roundIcon(p, s, ground);
    centredText(p, QRectF(QPointF(0, 1), s), letter, s.height() * 0.6, Qt::white);
}

} // namespace

void registerSkinImages_erasepages(SkinImageTable &table)
{
    // The small device beside the status line of the progress pages.
    table.add(QStringLiteral("device_mini.png"), QSize(21, 42), [](QPainter &p, const QSizeF &s) {
        phone(p, QRectF(QPointF(1, 1), s - QSizeF(2, 2)), kAccent, 1.4, kAccentPale);
    });
    // The next-step mark of the page footers: an arrow in a blue circle.
    table.add(QStringLiteral("next_process.png"), QSize(20, 20), arrowIcon);
    // The submit button of the backup password dialog, beside its field: the same arrow.
    table.add(QStringLiteral("Decode_hover.png"), QSize(20, 20), arrowIcon);
    // The warning rows of the fill page.
    table.add(QStringLiteral("tip_erase.png"), QSize(20, 18), [](QPainter &p, const QSizeF &s) {
        roundIcon(p, s, kWarning);
        exclamation(p, QRectF(QPointF(0, 0), s).adjusted(2, 1, -2, -1), Qt::white);
    });
    // The hint of the finished page.
    table.add(QStringLiteral("tip_mini.png"), QSize(16, 16), [](QPainter &p, const QSizeF &s) {
        roundIcon(p, s, kAccent);
        exclamation(p, QRectF(QPointF(0, 0), s).adjusted(1, 0, -1, 0), Qt::white);
    });

    // Backup and analysis: a beam runs down the records on the phone's screen while marks fly off
    // to both sides.
    table.addAnimation(QStringLiteral("erase_analyzing.gif"), QSize(652, 335), 12, 110,
                       [](QPainter &p, const QSizeF &s, int frame) {
                           const qreal bodyHeight = s.height() - 24;
                           const QRectF body(s.width() / 2 - bodyHeight * 0.25, 12, bodyHeight * 0.5, bodyHeight);
                           const QRectF screen = phone(p, body, kAccent, 3, Qt::white);
                           dataRows(p, screen, 9, kDataBar);
                           const qreal y = screen.top() + screen.height() * frame / 12.0;
                           QLinearGradient trail(0, y - 40, 0, y);
                           trail.setColorAt(0, QColor(41, 144, 255, 0));
                           trail.setColorAt(1, QColor(41, 144, 255, 90));
                           p.fillRect(QRectF(screen.left(), qMax(screen.top(), y - 40), screen.width(),
                                             y - qMax(screen.top(), y - 40)),
                                      trail);
                           p.setPen(pen(kAccent, 2));
                           p.drawLine(QPointF(screen.left() + 2, y), QPointF(screen.right() - 2, y));
                           p.setPen(Qt::NoPen);
                           for (int side = -1; side <= 1; side += 2) {
                               for (int dot = 0; dot < 4; ++dot) {
                                   const qreal phase = std::fmod(frame / 12.0 + dot * 0.25, 1.0);
                                   const qreal x = s.width() / 2 + side * (body.width() / 2 + 30 + phase * 180);
                                   p.setBrush(towardsWhite(kAccentSoft, phase));
                                   const qreal dy = (dot - 1.5) * 36;
                                   p.drawRoundedRect(QRectF(x - 9, s.height() / 2 + dy - 4, 18, 8), 4, 4);
                               }
                           }
                       });

    // Restart: a turning arc on the phone's screen.
    table.addAnimation(QStringLiteral("erase_process.gif"), QSize(174, 349), 12, 90,
                       [](QPainter &p, const QSizeF &s, int frame) {
                           const QRectF body = QRectF(QPointF(0, 0), s).adjusted(12, 8, -12, -8);
                           const QRectF screen = phone(p, body, kAccent, 3, kAccentPale);
                           const qreal r = screen.width() * 0.24;
                           const QRectF ring(screen.center().x() - r, screen.center().y() - r, 2 * r, 2 * r);
                           p.setPen(pen(kLine, 6));
                           p.setBrush(Qt::NoBrush);
                           p.drawEllipse(ring);
                           p.setPen(pen(kAccent, 6));
                           p.drawArc(ring, -frame * 30 * 16, 110 * 16);
                       });

    // Fill pass: the free space of the phone's screen fills up, with a moving wave on top. The
    // page writes the percentage in blue over the middle, so the water stays pale.
    table.addAnimation(QStringLiteral("fill_process_gif.gif"), QSize(149, 301), 12, 120,
                       [](QPainter &p, const QSizeF &s, int frame) {
                           const QRectF body = QRectF(QPointF(0, 0), s).adjusted(4, 2, -4, -2);
                           const QRectF screen = phone(p, body, kAccent, 3, Qt::white);
                           const qreal level = screen.bottom() - screen.height() * (0.15 + 0.7 * frame / 11.0);
                           QPainterPath water;
                           water.moveTo(screen.left(), screen.bottom());
                           water.lineTo(screen.left(), level);
                           const qreal shift = frame * screen.width() / 6.0;
                           for (qreal x = 0; x <= screen.width(); x += 2) {
                               const qreal wave = 3 * qSin((x + shift) / screen.width() * 4 * M_PI);
                               water.lineTo(screen.left() + x, level + wave);
                           }
                           water.lineTo(screen.right(), screen.bottom());
                           water.closeSubpath();
                           p.save();
                           p.setClipRect(screen);
                           p.setPen(pen(kFillWave, 2));
                           p.setBrush(kFillWater);
                           p.drawPath(water);
                           p.restore();
                       });

    // The two steps of the failure page: deletion (records on the screen) and erasure (the free
    // space overwritten), each with its state badge.
    const struct
    {
        const char *name;
        bool erasure;
        bool success;
    } steps[] = {{"data_deletion_failed.png", false, false},
                 {"data_deletion_success.png", false, true},
                 {"data_erasure_failed.png", true, false}};
    for (const auto &step : steps) {
        const bool erasure = step.erasure;
        const bool success = step.success;
        table.add(QLatin1String(step.name), QSize(81, 136), [erasure, success](QPainter &p, const QSizeF &s) {
            const QRectF body(8, 4, s.width() - 22, s.height() - 22);
            const QRectF screen = phone(p, body, kGlyph, 2, Qt::white);
            if (erasure) {
                p.save();
                p.setClipRect(screen);
                p.setPen(pen(kDataBar, 2));
                for (qreal x = screen.left() - screen.height(); x < screen.right(); x += 7) {
                    p.drawLine(QPointF(x, screen.bottom()), QPointF(x + screen.height(), screen.top()));
                }
                p.restore();
            } else {
                dataRows(p, screen, 6, kDataBar);
            }
            stateBadge(p, QPointF(s.width() - 16, s.height() - 16), 13, success);
        });
    }

    // Success: a green disc with a tick and a ring that widens and fades around it.
    table.addAnimation(
        QStringLiteral("succeed_icon.gif"), QSize(120, 120), 12, 100, [](QPainter &p, const QSizeF &s, int frame) {
            const QPointF c(s.width() / 2, s.height() / 2);
            const qreal disc = s.width() * 0.3;
            const qreal grow = frame / 12.0;
            p.setPen(pen(towardsWhite(kSuccess, 0.35 + 0.65 * grow), 3));
            p.setBrush(Qt::NoBrush);
            const qreal r = disc + 4 + grow * (s.width() / 2 - disc - 6);
            p.drawEllipse(c, r, r);
            p.setPen(Qt::NoPen);
            p.setBrush(kSuccess);
            p.drawEllipse(c, disc, disc);
            tick(p, QRectF(c.x() - disc * 0.6, c.y() - disc * 0.6, disc * 1.2, disc * 1.2), Qt::white, disc * 0.16);
        });

    const struct
    {
        const char *name;
        QColor ground;
        const char *letter;
    } shares[] = {{"share_facebook_normal.png", QColor(66, 103, 178), "f"},
                  {"share_facebook_hover.png", QColor(98, 134, 206), "f"},
                  {"share_twitter_normal.png", QColor(29, 161, 242), "t"},
                  {"share_twitter_hover.png", QColor(82, 186, 248), "t"}};
    for (const auto &share : shares) {
        const QColor ground = share.ground;
        const QString letter = QLatin1String(share.letter);
        table.add(QLatin1String(share.name), QSize(30, 30),
                  [ground, letter](QPainter &p, const QSizeF &s) { shareButton(p, s, ground, letter); });
    }
}
