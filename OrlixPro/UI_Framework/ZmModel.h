#pragma once

#include <QWidget>

class QStackedWidget;

// Base of every feature model: a stack of full-size CCustomWidget pages of which one is visible.
// Pages ask for another page with a signal of their own carrying its index, connected to
// SwitchPage; only SwitchPage changes the current page, so the page hooks always run.
//
// A model builds its pages when they are first needed, not when it is made, so that models the
// first window does not show cost nothing at start-up: on its first showing, and before any page
// switch, page insertion, report (ConnectReport) or accessor (BuiltModel) reaches it.
class ZmModel : public QWidget
{
    Q_OBJECT
public:
    explicit ZmModel(QWidget *parent = nullptr);

    // Builds the pages with InitModel on the first call; later calls, and calls while InitModel
    // runs, do nothing.
    void BuildPages();
    // True once InitModel has run to its end.
    bool PagesBuilt() const { return m_eBuild == eBuilt; }

    // Places page at index (appended when index is past the end; ignored when index is negative or
    // page is null). Returns the index the page got, or -1 when it was ignored.
    int AddWidget(int index, QWidget *page);

public slots:
    // Makes page nIndex current: the leaving page's InitHideEventData runs first, the new page's
    // InitShowEventData after it is current. The current index or an index that names no page does
    // nothing.
    void SwitchPage(int nIndex);

protected:
    // Makes the model's pages and connects them, the first added being current. A model without
    // pages of its own makes none.
    virtual void InitModel() {}
    void showEvent(QShowEvent *event) override;

    // Connects signal of sender to slot of this model, which needs the pages: they are built
    // before the slot runs, so that a report reaching a model not yet shown is not lost.
    template <typename Sender, typename Signal, typename Model, typename... Args>
    void ConnectReport(const Sender *sender, Signal signal, void (Model::*slot)(Args...))
    {
        connect(sender, signal, this, [this, slot](Args... args) {
            BuildPages();
            (static_cast<Model *>(this)->*slot)(args...);
        });
    }

    // The model behind a GetInstance accessor, its pages built first; null when there is none or
    // while its pages are being built.
    template <typename Model>
    static Model *BuiltModel(Model *model)
    {
        if (model) {
            model->BuildPages();
        }
        return model && model->PagesBuilt() ? model : nullptr;
    }

    QStackedWidget *m_pStackedWidget = nullptr;

private:
    enum BuildState { eNotBuilt, eBuilding, eBuilt };
    BuildState m_eBuild = eNotBuilt;
};
