// Rebuilding the tool matrix's view (UpdateLayout) over 40 toolbars of 15
// buttons in three groups each, offscreen, against a floor measured in the
// same run: the bare Qt work of such a rebuild, 40 plain widgets of 15 tool
// buttons of the toolbar icon size taken out of a list layout and put into a
// new one. Both are timed with the posted layout requests they cause.
// - matrix/floor, matrix/expanded, matrix/small: each alone;
// - matrix/ratio_expanded, matrix/ratio_small: the view's rebuild and the
//   floor interleaved, reporting the median of each and their ratio.
#include "support/TqScopedTestCustomization.h"

#include <mainwindow/TqMatrixToolbar.h>

#include <kernel/TqUIToolbarItem.h>
#include <kernel/TqUtils.h>

#include <QApplication>
#include <QGridLayout>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "TqInterleavedRatio.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int kToolbars = 40;
constexpr int kButtons = 15;
constexpr int kGroup = 5;

void Settle()
{
    QCoreApplication::sendPostedEvents();
}

// The hand-made customisation and a shown tool matrix holding all of it.
struct Matrix
{
    Matrix()
    {
        CTqUIGroup* pGroup = ui.AddGroup(L"Bench", L"BENCH");
        pMatrix.reset(CTqMatrixToolbar::Create(nullptr));
        pMatrix->EnableLayout();
        for (int t = 0; t < kToolbars; ++t) {
            const CTqString uid(QStringLiteral("TB%1").arg(t));
            CTqUIToolbarItem* pToolbar = ui.AddToolbar(pGroup, uid, uid);
            for (int b = 0; b < kButtons; ++b) {
                if (b > 0 && b % kGroup == 0)
                    ui.AddSeparator(pToolbar);
                const QString id = QStringLiteral("ID_BENCH_%1_%2").arg(t).arg(b);
                ui.AddButton(pToolbar, CTqString(id), CTqString(id), CTqString(L"^C^C_LINE"));
            }
            pMatrix->InsertToolbar(pToolbar, -1);
        }
        pMatrix->resize(320, 900);
        pMatrix->show();
        Settle();
    }
    void View(bool bSmall)
    {
        if (pMatrix->isSmallView() != bSmall)
            pMatrix->toggleSmallView();
        Settle();
    }
    void Rebuild()
    {
        pMatrix->UpdateLayout();
        Settle();
    }

    TqScopedTestCustomization ui;
    std::unique_ptr<CTqMatrixToolbar> pMatrix;
};

Matrix& TheMatrix()
{
    static Matrix matrix;
    return matrix;
}

// The same number of widgets and buttons in a plain scrollable list.
struct Floor
{
    Floor()
    {
        area.setWidgetResizable(true);
        area.setWidget(new QWidget);
        const int edge = CTqUtils::GetToolbarsIconSize();
        for (int t = 0; t < kToolbars; ++t) {
            auto* pEntry = new QWidget;
            auto* pGrid = new QGridLayout(pEntry);
            for (int b = 0; b < kButtons; ++b) {
                auto* pButton = new QToolButton;
                pButton->setIconSize(QSize(edge, edge));
                pButton->setText(QString::number(b));
                pGrid->addWidget(pButton, b / 6, b % 6);
            }
            entries.push_back(pEntry);
        }
        Rebuild();
        area.resize(320, 900);
        area.show();
        Settle();
    }
    void Rebuild()
    {
        QWidget* pContent = area.widget();
        for (QWidget* pEntry : entries)
            pEntry->setParent(nullptr);
        delete pContent->layout();
        auto* pList = new QVBoxLayout(pContent);
        for (QWidget* pEntry : entries)
            pList->addWidget(pEntry);
        pList->addStretch(1);
        Settle();
    }

    QScrollArea area;
    std::vector<QWidget*> entries;
};

Floor& TheFloor()
{
    static Floor floor;
    return floor;
}

void MatrixFloor(benchmark::State& state)
{
    Floor& floor = TheFloor();
    for (auto _ : state)
        floor.Rebuild();
}

void MatrixView(benchmark::State& state, bool bSmall)
{
    Matrix& matrix = TheMatrix();
    matrix.View(bSmall);
    for (auto _ : state)
        matrix.Rebuild();
    state.counters["columns"] = static_cast<double>(matrix.pMatrix->GetColumns().size());
}

void MatrixRatio(benchmark::State& state, bool bSmall)
{
    Floor& floor = TheFloor();
    Matrix& matrix = TheMatrix();
    matrix.View(bSmall);
    RunInterleavedRatio(state, [&] { floor.Rebuild(); }, [&] { matrix.Rebuild(); });
}

} // namespace

BENCHMARK(MatrixFloor)->Name("matrix/floor")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixView, expanded, false)->Name("matrix/expanded")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixView, small, true)->Name("matrix/small")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixRatio, expanded, false)->Name("matrix/ratio_expanded")->Iterations(21)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MatrixRatio, small, true)->Name("matrix/ratio_small")->Iterations(21)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
