#include "COleDocObjectItem.h"

#include "AfxMessageBox.h"
#include "AfxTargetDevice.h"
#include "COleDocument.h"
#include "CPrintDialog.h"
#include "CPrintInfo.h"
#include "CView.h"
#include "res/resource.h"

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(COleDocObjectItem, COleClientItem)

namespace {

// What an object answers when its user cancelled the printing: no failure.
const HRESULT kPrintCancelled = static_cast<HRESULT>(0x80040160);

// An object of the document that prints itself, with its pages.
struct CPrintingObject {
    IPrint* pPrint;
    LONG nFirstPage;
    LONG nPages;
};

IPrint* PrintSupportOf(COleClientItem* pItem)
{
    IPrint* pPrint = nullptr;
    if (dynamic_cast<COleDocObjectItem*>(pItem) == nullptr || pItem->m_lpObject == nullptr ||
        FAILED(pItem->m_lpObject->QueryInterface(IID_IPrint, reinterpret_cast<void**>(&pPrint))))
        return nullptr;
    return pPrint;
}

// An object that cannot say its pages counts as one page.
CPrintingObject PrintingObjectOf(IPrint* pPrint)
{
    CPrintingObject object = {pPrint, 1, 1};
    LONG nFirst = 1;
    LONG nPages = 0;
    if (SUCCEEDED(pPrint->GetPageInfo(&nFirst, &nPages)) && nPages > 0)
        object = {pPrint, nFirst, nPages};
    return object;
}

// The printing objects hold their print interface until the list goes.
class CPrintingObjects {
public:
    explicit CPrintingObjects(const COleDocument& doc)
    {
        for (POSITION pos = doc.GetStartPosition(); pos != nullptr;) {
            if (IPrint* pPrint = PrintSupportOf(doc.GetNextClientItem(pos)))
                m_objects.push_back(PrintingObjectOf(pPrint));
        }
    }
    ~CPrintingObjects()
    {
        for (const CPrintingObject& object : m_objects)
            object.pPrint->Release();
    }
    CPrintingObjects(const CPrintingObjects&) = delete;
    CPrintingObjects& operator=(const CPrintingObjects&) = delete;

    const std::vector<CPrintingObject>& Get() const { return m_objects; }
    LONG PageCount() const
    {
        LONG nPages = 0;
        for (const CPrintingObject& object : m_objects)
            nPages += object.nPages;
        return nPages;
    }

private:
    std::vector<CPrintingObject> m_objects;
};

const COleDocument* OleDocumentOf(CView* pCaller)
{
    return pCaller != nullptr ? dynamic_cast<const COleDocument*>(pCaller->GetDocument()) : nullptr;
}

// The object's share of the job's pages nFrom..nTo, in its own numbers,
// when the job's pages after nOffset are its pages; false when none is its.
bool ShareOfPages(const CPrintingObject& object, LONG nOffset, LONG nFrom, LONG nTo, PAGERANGE& rRange)
{
    const LONG nFirst = std::max(nFrom, nOffset + 1);
    const LONG nLast = std::min(nTo, nOffset + object.nPages);
    if (nFirst > nLast)
        return false;
    rRange = {object.nFirstPage + nFirst - nOffset - 1, object.nFirstPage + nLast - nOffset - 1};
    return true;
}

// The object prints the range on the device, with no further question.
HRESULT PrintPages(const CPrintingObject& object, const DVTARGETDEVICE* pDevice, const PAGERANGE& range)
{
    auto* pDeviceCopy = static_cast<DVTARGETDEVICE*>(::CoTaskMemAlloc(pDevice->tdSize));
    auto* pPageSet = static_cast<PAGESET*>(::CoTaskMemAlloc(sizeof(PAGESET)));
    HRESULT hr = E_OUTOFMEMORY;
    if (pDeviceCopy != nullptr && pPageSet != nullptr) {
        std::memcpy(pDeviceCopy, pDevice, pDevice->tdSize);
        *pPageSet = {sizeof(PAGESET), TRUE, TRUE, 1, {range}};
        LONG nPrinted = 0;
        LONG nLast = 0;
        hr = object.pPrint->Print(0, &pDeviceCopy, &pPageSet, nullptr, nullptr, object.nFirstPage, &nPrinted, &nLast);
    }
    ::CoTaskMemFree(pDeviceCopy);
    ::CoTaskMemFree(pPageSet);
    return hr;
}

} // namespace

COleDocObjectItem::COleDocObjectItem(COleDocument* pContainerDoc) : COleClientItem(pContainerDoc) {}

// The document view goes before the object is released.
COleDocObjectItem::~COleDocObjectItem()
{
    CloseDocumentView();
}

// The object asks to be shown as a document: in the view it offers, or in
// one its document makes for the item's in-place site. The view fills the
// item's place and takes the user interface.
HRESULT COleDocObjectItem::OnActivateDocObject(IOleDocumentView* pViewToActivate)
{
    if (m_lpObject == nullptr)
        return E_UNEXPECTED;
    CloseDocumentView();
    HRESULT hr = S_OK;
    if (pViewToActivate != nullptr) {
        pViewToActivate->AddRef();
        m_pActiveView = pViewToActivate;
        hr = m_pActiveView->SetInPlaceSite(GetInPlaceSite());
    } else {
        IOleDocument* pDocument = nullptr;
        hr = m_lpObject->QueryInterface(IID_IOleDocument, reinterpret_cast<void**>(&pDocument));
        if (SUCCEEDED(hr)) {
            hr = pDocument->CreateView(GetInPlaceSite(), nullptr, 0, &m_pActiveView);
            pDocument->Release();
        }
    }
    CRect rectPos;
    OnGetItemPosition(rectPos);
    if (SUCCEEDED(hr))
        hr = m_pActiveView->UIActivate(TRUE);
    if (SUCCEEDED(hr))
        hr = m_pActiveView->SetRect(&rectPos);
    if (SUCCEEDED(hr))
        hr = m_pActiveView->Show(TRUE);
    if (FAILED(hr))
        CloseDocumentView();
    return hr;
}

void COleDocObjectItem::Deactivate()
{
    CloseDocumentView();
    COleClientItem::Deactivate();
}

BOOL COleDocObjectItem::SetItemRects(const CRect& rectPos)
{
    if (m_pActiveView == nullptr)
        return COleClientItem::SetItemRects(rectPos);
    CRect rect = rectPos;
    return SUCCEEDED(m_pActiveView->SetRect(&rect));
}

// The view is taken from the item first: the object's calls back into the
// site while it closes find no view to close again.
void COleDocObjectItem::CloseDocumentView()
{
    IOleDocumentView* pView = m_pActiveView;
    if (pView == nullptr)
        return;
    m_pActiveView = nullptr;
    pView->UIActivate(FALSE);
    pView->CloseView(0);
    pView->SetInPlaceSite(nullptr);
    pView->Release();
}

BOOL COleDocObjectItem::OnPreparePrinting(CView* pCaller, CPrintInfo* pInfo)
{
    const COleDocument* pDoc = OleDocumentOf(pCaller);
    if (pDoc == nullptr)
        return FALSE;
    const CPrintingObjects objects(*pDoc);
    if (objects.Get().empty())
        return TRUE;
    pInfo->m_bDocObject = TRUE;
    pInfo->SetMinPage(1);
    pInfo->SetMaxPage(static_cast<UINT>(objects.PageCount()));
    return TRUE;
}

BOOL COleDocObjectItem::OnPrint(CView* pCaller, CPrintInfo* pInfo)
{
    const COleDocument* pDoc = OleDocumentOf(pCaller);
    if (pDoc == nullptr)
        return FALSE;
    DVTARGETDEVICE* pDevice = AfxCreateTargetDevice(*pInfo->m_pPD);
    const CPrintingObjects objects(*pDoc);
    const LONG nFrom = static_cast<LONG>(std::max(pInfo->GetFromPage(), pInfo->GetMinPage()));
    const LONG nTo = static_cast<LONG>(std::min(pInfo->GetToPage(), pInfo->GetMaxPage()));
    HRESULT hr = pDevice != nullptr ? S_OK : E_FAIL;
    LONG nOffset = 0;
    for (const CPrintingObject& object : objects.Get()) {
        PAGERANGE range = {};
        if (SUCCEEDED(hr) && ShareOfPages(object, nOffset, nFrom, nTo, range))
            hr = PrintPages(object, pDevice, range);
        nOffset += object.nPages;
    }
    ::CoTaskMemFree(pDevice);
    if (FAILED(hr) && hr != kPrintCancelled)
        AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
    return SUCCEEDED(hr);
}
