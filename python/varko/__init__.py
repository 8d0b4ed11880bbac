"""Varko from Python: build pile models, write and read input data files, run
the engine and read its results as pandas tables, and run studies of many
models in parallel."""

from .model import *  # noqa: F401,F403
from .model import __all__ as _model_all
from .validation import ValidationError, validate
from .inputfile import InputFormatError, from_input, read_input, to_input, write_input

__version__ = "0.1.0"
from .results import Result, VarkoError, describe_result, results_from_plot
from .engine import Engine, find_engine, run
from .study import study
