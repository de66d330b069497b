#include "ShownMovie.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

namespace {

const char kPlayerName[] = "ShownMovie player";

// Goes on with a paused movie, or starts one that never ran.
void Resume(QMovie *movie)
{
    if (movie->state() == QMovie::Paused) {
        movie->setPaused(false);
    } else if (movie->state() == QMovie::NotRunning) {
        movie->start();
    }
}

// Lives as a child of its movie and follows the visibility of the label the movie is shown on.
class VisibilityPlayer : public QObject
{
public:
    VisibilityPlayer(QLabel *label, QMovie *movie)
        : QObject(movie)
        , m_pMovie(movie)
    {
        setObjectName(QLatin1String(kPlayerName));
        label->installEventFilter(this);
        // A movie that ran to its end (a picture of one frame) is not restarted by a later show.
        connect(movie, &QMovie::finished, this, [this] { m_bWanted = false; });
    }

    void SetWanted(bool wanted) { m_bWanted = wanted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && m_pMovie->state() == QMovie::Running) {
            m_pMovie->setPaused(true);
        } else if (event->type() == QEvent::Show && m_bWanted) {
            Resume(m_pMovie);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMovie *const m_pMovie;
    // Play asked for it and no Stop or end came since.
    bool m_bWanted = false;
};

VisibilityPlayer *playerOf(QMovie *movie)
{
    // Found by name: the class has no meta-object of its own for a typed search.
    return static_cast<VisibilityPlayer *>(
        movie->findChild<QObject *>(QLatin1String(kPlayerName), Qt::FindDirectChildrenOnly));
}

} // namespace

void ShownMovie::Play(QLabel *label, QMovie *movie)
{
    VisibilityPlayer *player = playerOf(movie);
    if (!player) {
        player = new VisibilityPlayer(label, movie);
    }
    player->SetWanted(true);
    if (label->isVisible()) {
        Resume(movie);
    }
}

void ShownMovie::Stop(QMovie *movie)
{
    if (!movie) {
        return;
    }
    if (VisibilityPlayer *player = playerOf(movie)) {
        player->SetWanted(false);
    }
    movie->stop();
}
