#pragma once
// Classes in this file: CWndLifeWatch, a watch on one window object that
// learns when the object is deleted. A frame whose creation fails deletes
// itself when its window goes (PostNcDestroy) while a plain window object
// lives on: whoever made the object asks the watch whether there is still
// something to delete or to touch. Watches on one object nest; the inner
// one must end first.

class CWnd;

class CWndLifeWatch {
public:
    explicit CWndLifeWatch(CWnd& wnd);
    ~CWndLifeWatch();
    CWndLifeWatch(const CWndLifeWatch&) = delete;
    CWndLifeWatch& operator=(const CWndLifeWatch&) = delete;

    // FALSE once the watched object has been deleted.
    bool IsAlive() const { return m_pWnd != nullptr; }

private:
    friend class CWnd;
    // Called by the watched object's destructor, for this watch and the
    // ones it encloses.
    void OnWndDeleted();

    CWnd* m_pWnd;
    CWndLifeWatch* m_pOuter;
};
