import os
import shutil
import sys
from pathlib import Path

import pytest

PYTHON_DIR = Path(__file__).resolve().parents[1]
REPO = PYTHON_DIR.parent
sys.path.insert(0, str(PYTHON_DIR))

import matplotlib  # noqa: E402

matplotlib.use("Agg")


def _engine_dir():
    """The build directory holding the engine: VARKO_BUILD_DIR (set by CTest),
    else the repository's build/."""
    return Path(os.environ.get("VARKO_BUILD_DIR", REPO / "build"))


@pytest.fixture(scope="session")
def command():
    exe = _engine_dir() / "varko"
    if not exe.is_file():
        exe = shutil.which("varko")
        if exe is None:
            pytest.skip("no varko command built")
    return str(exe)


@pytest.fixture(scope="session")
def library():
    if os.environ.get("VARKO_SANITIZED") == "1":
        pytest.skip("a sanitized libvarko.so cannot be loaded into the interpreter")
    lib = _engine_dir() / "libvarko.so"
    if not lib.is_file():
        pytest.skip("no libvarko.so built")
    return str(lib)


@pytest.fixture(scope="session")
def examples():
    return sorted((REPO / "examples").glob("*.lp8"))
