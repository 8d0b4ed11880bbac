"""matplotlib charts of a Result: profiles against depth, p-y curves,
moment-curvature, and head deflection of a study."""

from __future__ import annotations

_LABELS = {"deflection": "Deflection", "moment": "Moment", "shear": "Shear", "soil_reaction": "Soil reaction",
           "bending_stiffness": "Bending stiffness", "slope": "Slope", "soil_modulus": "Soil modulus"}


def _pyplot():
    import matplotlib.pyplot as plt
    return plt


def plot_profiles(result, load_cases=None, quantities=("deflection", "moment", "shear", "soil_reaction"),
                  axes=None):
    """One panel per quantity against depth (depth down), one line per load
    case; returns the figure."""
    plt = _pyplot()
    nodes = result.nodes
    if axes is None:
        fig, axes = plt.subplots(1, len(quantities), figsize=(3.2 * len(quantities), 5.5), sharey=True,
                                 squeeze=False)
        axes = axes[0]
    fig = axes[0].figure
    cases = sorted(nodes["load_case"].unique()) if load_cases is None else list(load_cases)
    units = result.units
    for ax, q in zip(axes, quantities):
        for c in cases:
            df = nodes[nodes["load_case"] == c]
            ax.plot(df[q], df["depth"], label=f"load case {c}")
        ax.axvline(0.0, color="0.6", linewidth=0.8)
        ax.set_xlabel(f"{_LABELS.get(q, q)} ({units.get(q, '')})")
        ax.grid(True, alpha=0.3)
    axes[0].set_ylabel(f"Depth below pile head ({units['depth']})")
    if not axes[0].yaxis_inverted():
        axes[0].invert_yaxis()
    axes[-1].legend(fontsize="small")
    fig.tight_layout()
    return fig


def plot_py_curves(result, ax=None):
    """The printed p-y curves, one line per depth; returns the axes."""
    plt = _pyplot()
    if ax is None:
        _, ax = plt.subplots(figsize=(6, 4.5))
    units = result.units
    for (curve, depth, model), df in result.py_curves.groupby(["curve", "depth", "model"]):
        ax.plot(df["y"], df["p"], marker=".", label=f"{model} at {depth:g} {units['depth']}")
    ax.set_xlabel(f"y ({units['py_y']})")
    ax.set_ylabel(f"p ({units['py_p']})")
    ax.grid(True, alpha=0.3)
    if ax.get_legend_handles_labels()[0]:
        ax.legend(fontsize="small")
    return ax


def plot_moment_curvature(result, ax=None, stiffness=False):
    """Moment (or with ``stiffness`` the bending stiffness) against curvature,
    one line per section and axial thrust; returns the axes."""
    plt = _pyplot()
    if ax is None:
        _, ax = plt.subplots(figsize=(6, 4.5))
    units = result.units
    y = "bending_stiffness" if stiffness else "moment"
    for (section, thrust), df in result.moment_curvature.groupby(["section", "thrust"]):
        ax.plot(df["curvature"], df[y],
                label=f"section {section}, thrust {df['section_thrust'].iloc[0]:g} {units['section_thrust']}")
    ax.set_xlabel(f"Curvature ({units['curvature']})")
    ax.set_ylabel(f"Bending stiffness ({units['section_bending_stiffness']})" if stiffness
                  else f"Moment ({units['section_moment']})")
    ax.grid(True, alpha=0.3)
    if ax.get_legend_handles_labels()[0]:
        ax.legend(fontsize="small")
    return ax
