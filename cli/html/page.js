// Draws the charts of one run from the data the page carries (read from the
// plot output file by varko). Charts are laid out at once and drawn one per
// task, so the head and the summary table show before the first chart and the
// page stays responsive while a large run draws. Nothing is thinned out: every
// point of the file is in its series.
(function () {
  'use strict';
  var data = JSON.parse(document.getElementById('varko-data').textContent);
  var SI = data.units === 2;
  var U = SI ? {
    depth: 'm', y: 'm', m: 'kN-m', v: 'kN', p: 'kN/m', ei: 'kN-m²', force: 'kN', len: 'm',
    secThrust: 'kN', secM: 'kN-m', secEI: 'kN-m²', secPhi: 'rad/m', inM: 'kN-m', inEI: 'kN-m²',
    k22: 'kN/m', k23: 'kN/rad', k32: 'kN-m/m', k33: 'kN-m/rad', pushDepth: 'm'
  } : {
    depth: 'ft', y: 'in', m: 'in-lb', v: 'lb', p: 'lb/in', ei: 'lb-in²', force: 'lb', len: 'ft',
    secThrust: 'kips', secM: 'in-kips', secEI: 'kip-in²', secPhi: 'rad/in', inM: 'in-lb', inEI: 'lb-in²',
    k22: 'lb/in', k23: 'lb/rad', k32: 'in-lb/in', k33: 'in-lb/rad', pushDepth: 'in'
  };
  // Depths and pile lengths are written in inches in USCS runs and shown in feet.
  var depthScale = SI ? 1 : 1 / 12;
  var kLegendLimit = 24;
  // Report units of the pile-head loads (lb, in-lb, in or kN, kN-m, m); the
  // legends state forces in kips and moments in in-kips in US customary runs.
  var LOAD = SI ? {
    V: [1, 'kN'], P: [1, 'kN'], M: [1, 'kN-m'], R: [1, 'kN-m/rad'], S: [1, 'rad'], y: [1, 'm']
  } : {
    V: [1e-3, 'kips'], P: [1e-3, 'kips'], M: [1e-3, 'in-kips'], R: [1e-3, 'in-kips/rad'], S: [1, 'rad'], y: [1, 'in']
  };
  var loadsByCase = {};
  (data.loads || []).forEach(function (l) { loadsByCase[l.n] = l; });
  function short(v) {
    if (v === 0) return '0';
    var a = Math.abs(v);
    if (a >= 1e6 || a < 1e-3) return v.toExponential(3).replace(/\.?0+e/, 'e');
    return Number(v.toPrecision(4)).toString();
  }
  function loadText(sym, value) {
    var u = LOAD[sym] || [1, ''];
    var v = value * u[0];
    return sym + ' = ' + short(v) + (v === 0 || !u[1] ? '' : ' ' + u[1]);
  }
  // "Load case 2: V = 40 kips, M = 500 in-kips, P = 100 kips"; an LRFD
  // combination also gives its name.
  function caseName(number) {
    var l = loadsByCase[number];
    return (data.lrfd ? 'Combination ' : 'Load case ') + number + (l && l.name ? ' (' + l.name + ')' : '');
  }
  function caseLabel(number) {
    var l = loadsByCase[number];
    if (!l || !l.conditions.length) return caseName(number);
    var parts = l.conditions.map(function (c) { return loadText(c[0], c[1]); });
    if (l.thrust !== null) parts.push(loadText('P', l.thrust));
    return caseName(number) + ': ' + parts.join(', ');
  }
  var QUAL = ['#1f77b4', '#d62728', '#2ca02c', '#ff7f0e', '#9467bd', '#8c564b', '#e377c2', '#17becf', '#7f7f7f', '#bcbd22'];

  // The printed size of a chart in CSS pixels: the width of the text column of
  // an A4 or US letter page with the print stylesheet's margins, and a height
  // that puts two charts with their captions on one page.
  var kPrintWidth = 680, kPrintHeight = 360;
  var charts = [];   // {id, title, def, canvas, chart}
  var queue = [];
  var holder = document.getElementById('charts');
  var toc = document.getElementById('toc');

  function color(i, n) {
    if (n <= QUAL.length) return QUAL[i % QUAL.length];
    return 'hsl(' + Math.round(300 * i / Math.max(1, n - 1)) + ',70%,42%)';
  }
  function fmt(v) {
    if (v === 0) return '0';
    var a = Math.abs(v);
    if (a >= 1e6 || a < 1e-3) return v.toExponential(4).replace(/\.?0+e/, 'e');
    return Number(v.toPrecision(6)).toString();
  }
  // Tick labels: one notation per axis, powers of ten when the axis runs to
  // millions or stays below a thousandth, digit groups otherwise.
  function tick(v, i, ticks) {
    var m = 0;
    for (var k = 0; k < ticks.length; k++) m = Math.max(m, Math.abs(ticks[k].value));
    if (v === 0) return '0';
    if (m >= 1e6 || m < 1e-3) return v.toExponential(2).replace(/\.?0+e/, 'e').replace('e+', 'e');
    return v.toLocaleString('en-US', { maximumFractionDigits: 6 });
  }
  function el(tag, cls, text) {
    var e = document.createElement(tag);
    if (cls) e.className = cls;
    if (text !== undefined) e.textContent = text;
    return e;
  }
  function group(id, title, note) {
    var s = el('section', 'group');
    s.id = id;
    s.appendChild(el('h2', null, title));
    if (note) s.appendChild(el('p', 'note', note));
    var grid = el('div', 'grid');
    s.appendChild(grid);
    holder.appendChild(s);
    var li = el('li');
    var a = el('a', null, title);
    a.href = '#' + id;
    li.appendChild(a);
    toc.appendChild(li);
    return grid;
  }
  function xy(xs, ys, sx, sy) {
    var out = new Array(xs.length);
    for (var i = 0; i < xs.length; i++) out[i] = { x: xs[i] * (sx || 1), y: ys[i] * (sy || 1) };
    return out;
  }

  // def: {id, title, x: label, y: label, depthDown, series: [{label, points, dash, line, marker, order}], note, bar}
  function chart(grid, def) {
    var fig = el('figure', 'chart');
    fig.id = 'fig-' + def.id;
    var head = el('figcaption');
    head.appendChild(el('span', 'ctitle', def.title));
    var save = el('button', 'save', 'Save PNG');
    save.type = 'button';
    save.title = 'Save this chart as a PNG image';
    head.appendChild(save);
    fig.appendChild(head);
    var box = el('div', 'canvas-box');
    var canvas = document.createElement('canvas');
    canvas.id = 'chart-' + def.id;
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', def.title);
    box.appendChild(canvas);
    fig.appendChild(box);
    var many = def.series.length > kLegendLimit;
    if (def.note || many) {
      fig.appendChild(el('p', 'note', (def.note ? def.note + ' ' : '') +
        (many ? def.series.length + ' series, coloured from red (the first) through green and blue to violet (the last); ' +
                'the legend is left out: hover a line to see which it is.' : '')));
    }
    grid.appendChild(fig);
    var entry = { id: def.id, title: def.title, def: def, canvas: canvas, chart: null };
    save.addEventListener('click', function () {
      if (!entry.chart) return;
      var a = document.createElement('a');
      a.href = entry.chart.toBase64Image('image/png', 1);
      a.download = (data.stem || 'varko') + '-' + def.id + '.png';
      document.body.appendChild(a);
      a.click();
      a.remove();
    });
    charts.push(entry);
    queue.push(entry);
  }

  // White background under the chart, so a saved PNG is readable.
  var background = {
    id: 'background',
    beforeDraw: function (c) {
      var ctx = c.ctx;
      ctx.save();
      ctx.globalCompositeOperation = 'destination-over';
      ctx.fillStyle = '#ffffff';
      ctx.fillRect(0, 0, c.width, c.height);
      ctx.restore();
    }
  };

  function draw(entry) {
    var def = entry.def;
    var n = def.series.length;
    var datasets = def.series.map(function (s, i) {
      var c = s.color || color(i, n);
      var marker = s.marker || (!s.line && s.line !== undefined);
      return {
        label: s.label,
        data: s.points,
        borderColor: c,
        backgroundColor: c,
        borderWidth: s.width || (n > 30 ? 1 : 1.8),
        borderDash: s.dash ? [6, 4] : [],
        showLine: s.line !== false,
        pointRadius: marker ? 3.5 : 0,
        pointHoverRadius: 4,
        pointHitRadius: 4,
        spanGaps: false,
        clip: marker ? 6 : 2,  // markers on the edge of the plot area are drawn whole
        order: s.order || 0,
        hideInLegend: !!s.hideInLegend,
        capacity: s.capacity
      };
    });
    var options = {
      animation: false,
      // Chart.js takes unparsed data (parsing: false) as sorted by x and sizes the
      // x axis from the first and last points; a depth profile is not sorted by
      // its values, so the points are parsed and every one is looked at.
      responsive: true,
      maintainAspectRatio: false,
      interaction: { mode: 'nearest', intersect: false, axis: 'xy' },
      plugins: {
        legend: { display: n <= kLegendLimit, position: 'bottom',
                  labels: { boxWidth: 14, boxHeight: 2,
                            filter: function (item, d) { return !d.datasets[item.datasetIndex].hideInLegend; } } },
        decimation: { enabled: false },
        tooltip: {
          callbacks: {
            title: function () { return ''; },
            label: function (ctx) {
              var p = ctx.raw;
              var name = def.series[ctx.datasetIndex].pointNames ? def.series[ctx.datasetIndex].pointNames[ctx.dataIndex]
                                                                  : ctx.dataset.label;
              return name + ': ' + def.xShort + ' = ' + fmt(p.x) + (def.xUnit ? ' ' + def.xUnit : '') + ', ' +
                     def.yShort + ' = ' + fmt(p.y) + (def.yUnit ? ' ' + def.yUnit : '');
            }
          }
        }
      },
      scales: {
        x: { type: 'linear', position: def.depthDown ? 'top' : 'bottom', title: { display: true, text: def.x },
             ticks: { maxTicksLimit: 8, callback: tick } },
        y: { type: 'linear', reverse: !!def.depthDown, title: { display: true, text: def.y },
             beginAtZero: !!(def.depthDown || def.zero), ticks: { callback: tick } }
      }
    };
    if (def.zero || def.xZero) options.scales.x.beginAtZero = true;
    if (def.yZero) options.scales.y.beginAtZero = true;
    if (def.depthDown) {
      // Depth is the index axis of a profile: the nodes come in increasing depth,
      // as unparsed data must, which spares parsing tens of thousands of points.
      options.indexAxis = 'y';
      options.parsing = false;
    }
    // A second series of another unit and size reads against its own axis on the right.
    if (def.y2) {
      datasets[1].yAxisID = 'y2';
      options.scales.y2 = { type: 'linear', position: 'right', title: { display: true, text: def.y2 },
                            grid: { drawOnChartArea: false }, ticks: { callback: tick } };
    }
    if (def.bar) {
      options.interaction = { mode: 'index', intersect: false };
      options.plugins.legend.labels = { boxWidth: 14 };
      options.plugins.tooltip.callbacks = {
        label: function (ctx) { return ctx.dataset.label + ': ' + (ctx.raw === null ? 'n/a' : fmt(ctx.raw)); }
      };
      options.scales = {
        x: { type: 'category', title: { display: true, text: def.x } },
        y: { type: 'linear', beginAtZero: true, suggestedMax: 1, title: { display: true, text: def.y } }
      };
      entry.chart = new Chart(entry.canvas, {
        type: 'bar',
        data: { labels: def.labels, datasets: def.series.map(function (s, i) {
          return { label: s.label, data: s.values, backgroundColor: s.color || color(i, n), borderWidth: 0 };
        }) },
        options: options,
        plugins: def.limitLine ? [background, limitLine] : [background]
      });
      return;
    }
    var plugins = [background];
    if (def.layers) {
      options.plugins.layerBounds = { layers: def.layers };
      plugins.push(layerBounds);
    }
    entry.chart = new Chart(entry.canvas, { type: 'scatter', data: { datasets: datasets }, options: options, plugins: plugins });
  }

  // A dashed line at utilisation 1.0 on the LRFD chart.
  var limitLine = {
    id: 'limitLine',
    afterDatasetsDraw: function (c) {
      var y = c.scales.y.getPixelForValue(1);
      var a = c.chartArea;
      if (y < a.top || y > a.bottom) return;
      var ctx = c.ctx;
      ctx.save();
      ctx.strokeStyle = '#b00020';
      ctx.setLineDash([6, 4]);
      ctx.beginPath();
      ctx.moveTo(a.left, y);
      ctx.lineTo(a.right, y);
      ctx.stroke();
      ctx.restore();
    }
  };

  // Soil layer boundaries on a depth chart: a dotted line at the top of every
  // layer that lies along the pile, and the layer's number and p-y model just
  // below it. The chart keeps the count it drew, for the page's record.
  var layerBounds = {
    id: 'layerBounds',
    afterDatasetsDraw: function (c, args, opts) {
      var a = c.chartArea, y = c.scales.y, ctx = c.ctx;
      var drawn = 0;
      ctx.save();
      ctx.font = '11px ' + Chart.defaults.font.family;
      ctx.textBaseline = 'top';
      (opts.layers || []).forEach(function (l) {
        var py = y.getPixelForValue(l.top);
        if (!(py >= a.top - 0.5 && py <= a.bottom + 0.5)) return;
        ctx.strokeStyle = '#6b4f1d';
        ctx.lineWidth = 1;
        ctx.setLineDash([2, 3]);
        ctx.beginPath();
        ctx.moveTo(a.left, py);
        ctx.lineTo(a.right, py);
        ctx.stroke();
        var text = 'Layer ' + l.n + ': ' + l.model;
        ctx.fillStyle = 'rgba(255,255,255,0.8)';
        var w = ctx.measureText(text).width;
        ctx.fillRect(a.right - w - 6, py + 2, w + 4, 14);
        ctx.fillStyle = '#6b4f1d';
        ctx.textAlign = 'right';
        ctx.fillText(text, a.right - 4, py + 3);
        drawn++;
      });
      ctx.restore();
      c.$layersDrawn = drawn;
    }
  };

  // Nominal moment capacity of each section at the axial thrust of each case,
  // interpolated in thrust between the section's tables (kips and in-kips, or
  // kN and kN-m), as dashed lines at plus and minus the capacity over the
  // section's length. Elastic sections carry no capacity.
  function capacitySeries() {
    var out = [];
    var tables = (data.sections || []).filter(function (t) { return t.kind !== 'elastic' && t.capacity > 0; });
    var spans = data.sectionSpans || [];
    var depth = data.depth || [];
    if (!tables.length || !depth.length) return out;
    var bySection = {};
    tables.forEach(function (t) { (bySection[t.section] = bySection[t.section] || []).push(t); });
    var seen = {};
    data.cases.forEach(function (c) {
      var l = loadsByCase[c.number];
      if (!l || l.thrust === null) return;
      var thrust = SI ? l.thrust : l.thrust / 1000;  // lb to kips
      Object.keys(bySection).forEach(function (s) {
        var span = spans.find(function (r) { return r.section === Number(s); });
        if (!span && spans.length + Object.keys(bySection).length > 1) return;
        var top = span ? span.top : depth[0] * depthScale, bottom = span ? span.bottom : depth[depth.length - 1] * depthScale;
        var list = bySection[s].slice().sort(function (a, b) { return a.thrust - b.thrust; });
        var cap = list[0].capacity;
        for (var i = 0; i < list.length; i++) {
          if (thrust >= list[i].thrust) cap = list[i].capacity;
          if (i + 1 < list.length && thrust > list[i].thrust && thrust < list[i + 1].thrust) {
            var f = (thrust - list[i].thrust) / (list[i + 1].thrust - list[i].thrust);
            cap = list[i].capacity + f * (list[i + 1].capacity - list[i].capacity);
          }
        }
        var mn = SI ? cap : cap * 1000;  // in-kips to in-lb, the unit of the moment profile
        var key = s + ':' + mn;
        if (seen[key]) return;
        seen[key] = true;
        var label = 'Nominal moment capacity, section ' + s + ', P = ' + short(thrust) + ' ' + (SI ? 'kN' : 'kips') +
                    ': ±' + Number(mn.toPrecision(6)).toLocaleString('en-US') + ' ' + U.m;
        [1, -1].forEach(function (sign) {
          out.push({ label: label, points: [{ x: sign * mn, y: top }, { x: sign * mn, y: bottom }], color: '#444',
                     dash: true, width: 1.2, hideInLegend: sign < 0, capacity: sign * mn });
        });
      });
    });
    return out;
  }

  // ---- Charts against depth, one group per kind of load case -------------
  function depthCharts() {
    if (!data.cases || !data.cases.length) return;
    var lrfd = data.lrfd;
    var what = lrfd ? 'LRFD combination' : 'load case';
    var grid = group(lrfd ? 'lrfd-profiles' : 'profiles',
      (lrfd ? 'LRFD combinations' : 'Conventional load cases') + ': response along the pile',
      'Depth below the pile head increases downward. The slope is computed from the plotted deflections ' +
      '(central differences); the distributed load is not part of the plot file and is not drawn.');
    var layers = (data.layers || []).filter(function (l) { return l.bottom > l.top; });
    var quantities = [
      { id: 'deflection', title: 'Lateral deflection', key: 'y', unit: U.y, short: 'y' },
      { id: 'slope', title: 'Slope', key: 'slope', unit: 'rad', short: 'S' },
      { id: 'moment', title: 'Bending moment', key: 'm', unit: U.m, short: 'M' },
      { id: 'shear', title: 'Shear force', key: 'v', unit: U.v, short: 'V' },
      { id: 'soil-reaction', title: 'Soil reaction', key: 'p', unit: U.p, short: 'p' },
      { id: 'bending-stiffness', title: 'Bending stiffness', key: 'ei', unit: U.ei, short: 'EI' }
    ];
    quantities.forEach(function (q) {
      var series = data.cases.map(function (c) {
        var depth = c.depth || data.depth;
        var vals = q.key === 'slope' ? slope(depth, c.y) : c[q.key];
        var pts = new Array(depth.length);
        for (var i = 0; i < depth.length; i++) pts[i] = { x: vals[i], y: depth[i] * depthScale };
        return { label: caseLabel(c.number), points: pts };
      });
      if (q.id === 'moment') series = series.concat(capacitySeries());
      // Bending stiffness starts at zero, so that a change of a few percent
      // along the pile does not look like a cliff.
      chart(grid, { id: q.id, title: q.title + ' (' + q.unit + ') against depth', x: q.title + ' (' + q.unit + ')',
                    xShort: q.short, yShort: 'depth', xUnit: q.unit, yUnit: U.depth, y: 'Depth (' + U.depth + ')', depthDown: true,
                    series: series, layers: layers, xZero: q.id === 'bending-stiffness' });
    });
    // The distributed moment of the PISA design model against depth.
    if (data.pisa) {
      var mUnit = SI ? 'kN-m/m' : 'in-lb/in';
      chart(grid, { id: 'pisa-distributed-moment', title: 'PISA distributed moment m (' + mUnit + ') against depth',
                    x: 'Distributed moment m (' + mUnit + ')', xShort: 'm', yShort: 'depth', xUnit: mUnit, yUnit: U.depth,
                    y: 'Depth (' + U.depth + ')', depthDown: true, layers: layers,
                    series: data.pisa.cases.map(function (c) {
                      return { label: caseLabel(c.number), points: xy(c.m, c.depth, 1, depthScale) };
                    }) });
    }
    var sums = data.summary || [];
    if (sums.length) {
      var g2 = group(lrfd ? 'lrfd-summary' : 'case-summary', (lrfd ? 'LRFD combinations' : 'Load cases') +
                     ': pile-head shear against deflection and moment');
      // Cases may be of different load types, so the points are not joined into a curve.
      var defl = [], mom = [], names = [];
      sums.forEach(function (s, i) {
        defl.push({ x: s[1], y: s[0] });
        mom.push({ x: s[2], y: s[0] });
        names.push(caseName(i + 1));
      });
      chart(g2, { id: 'summary-deflection', title: 'Pile-head shear against pile-head deflection', x: 'Pile-head deflection (' + U.y + ')',
                  y: 'Pile-head shear (' + U.v + ')', xShort: 'y top', yShort: 'V top', zero: true,
                  series: [{ label: 'One point per ' + what, points: defl, marker: true, line: false, pointNames: names }] });
      chart(g2, { id: 'summary-moment', title: 'Pile-head shear against largest moment', x: 'Largest moment in the pile (' + U.m + ')',
                  y: 'Pile-head shear (' + U.v + ')', xShort: 'M max', yShort: 'V top', zero: true,
                  series: [{ label: 'One point per ' + what, points: mom, marker: true, line: false, pointNames: names }] });
    }
  }
  function slope(depth, y) {
    var n = depth.length, s = new Array(n);
    for (var i = 0; i < n; i++) {
      var a = Math.max(0, i - 1), b = Math.min(n - 1, i + 1);
      var h = depth[b] - depth[a];
      s[i] = h !== 0 ? (y[b] - y[a]) / h : 0;
    }
    return s;
  }

  // ---- p-y curves: one chart per run of curves of the same model ----------
  function pyCharts() {
    var curves = (data.py || []).filter(function (c) { return !c.aboveGround; });
    if (!curves.length) return;
    var grid = group('py-curves', 'p-y curves at the printed depths');
    var runs = [];
    curves.forEach(function (c) {
      var last = runs[runs.length - 1];
      if (last && last.model === c.model) last.curves.push(c);
      else runs.push({ model: c.model, curves: [c] });
    });
    runs.forEach(function (r, k) {
      chart(grid, {
        id: 'py-' + (k + 1), title: 'p-y curves: ' + r.model, x: 'Deflection y (' + U.y + ')', y: 'Soil reaction p (' + U.p + ')',
        xShort: 'y', yShort: 'p', xUnit: U.y, yUnit: U.p,
        series: r.curves.map(function (c) {
          return { label: 'Depth ' + fmt(c.depth * depthScale) + ' ' + U.depth + ' (curve ' + c.number + ')', points: xy(c.y, c.p) };
        })
      });
    });
  }

  // ---- Sections: moment-curvature and bending stiffness -------------------
  function sectionCharts() {
    var tables = data.sections || [];
    if (!tables.length) return;
    var grid = group('sections', 'Sections: moment-curvature and bending stiffness',
      'Dashed horizontal lines mark the nominal moment capacity at each thrust (not drawn for elastic sections, whose ' +
      'table carries no capacity).');
    var bySection = {};
    var order = [];
    tables.forEach(function (t) {
      if (!bySection[t.section]) { bySection[t.section] = []; order.push(t.section); }
      bySection[t.section].push(t);
    });
    order.forEach(function (s) {
      var list = bySection[s];
      var input = list[0].kind === 'input';
      var mu = input ? U.inM : U.secM, eu = input ? U.inEI : U.secEI;
      var n = list.length;
      var mc = [], em = [];
      list.forEach(function (t, i) {
        var c = color(i, n);
        var label = 'Thrust ' + fmt(t.thrust) + ' ' + U.secThrust;
        mc.push({ label: label, points: xy(t.phi, t.m), color: c });
        em.push({ label: label, points: xy(t.m, t.ei), color: c });
        if (t.kind !== 'elastic' && t.capacity > 0 && t.phi.length) {
          var x0 = 0, x1 = Math.max.apply(null, t.phi);
          mc.push({ label: 'Nominal capacity ' + fmt(t.capacity) + ' ' + mu + ' at ' + fmt(t.thrust) + ' ' + U.secThrust,
                    points: [{ x: x0, y: t.capacity }, { x: x1, y: t.capacity }], color: c, dash: true, width: 1 });
        }
      });
      chart(grid, { id: 'moment-curvature-' + s, title: 'Section ' + s + ': moment against curvature',
                    x: 'Curvature (' + U.secPhi + ')', y: 'Moment (' + mu + ')', xShort: 'φ', yShort: 'M', series: mc });
      chart(grid, { id: 'stiffness-moment-' + s, title: 'Section ' + s + ': bending stiffness against moment',
                    x: 'Moment (' + mu + ')', y: 'Bending stiffness EI (' + eu + ')', xShort: 'M', yShort: 'EI', series: em,
                    yZero: true });
    });
  }

  // ---- Pile-head stiffness matrix ----------------------------------------
  function stiffnessCharts() {
    var k = data.stiffness || [];
    if (!k.length) return;
    var grid = group('stiffness-matrix', 'Pile-head stiffness matrix');
    function col(i, j) { return k.map(function (r) { return { x: r[i], y: r[j] }; }); }
    chart(grid, { id: 'stiffness-deflection', title: 'Stiffness terms against pile-head deflection',
                  x: 'Pile-head deflection (' + U.y + ')', y: 'K22 (' + U.k22 + ')', y2: 'K32 (' + U.k32 + ')',
                  xShort: 'y top', yShort: 'K',
                  series: [{ label: 'K22 (' + U.k22 + ')', points: col(6, 2), marker: true },
                           { label: 'K32 (' + U.k32 + ')', points: col(6, 4), marker: true }] });
    chart(grid, { id: 'stiffness-rotation', title: 'Stiffness terms against pile-head rotation',
                  x: 'Pile-head rotation (rad)', y: 'K23 (' + U.k23 + ')', y2: 'K33 (' + U.k33 + ')',
                  xShort: 'θ', yShort: 'K',
                  series: [{ label: 'K23 (' + U.k23 + ')', points: col(7, 3), marker: true },
                           { label: 'K33 (' + U.k33 + ')', points: col(7, 5), marker: true }] });
  }

  // ---- Pushover ------------------------------------------------------------
  function pushoverCharts() {
    var p = data.pushover;
    if (!p || !p.points.length) return;
    var grid = group('pushover', 'Pushover');
    var free = p.points.filter(function (q) { return q[1] === 4; });
    var fixed = p.points.filter(function (q) { return q[1] === 5; });
    function series(i) {
      var out = [];
      if (free.length) out.push({ label: 'Free head', points: free.map(function (q) { return { x: q[2], y: q[i] }; }), marker: true });
      if (fixed.length) out.push({ label: 'Fixed head', points: fixed.map(function (q) { return { x: q[2], y: q[i] }; }), marker: true });
      return out;
    }
    chart(grid, { id: 'pushover-shear', title: 'Pile-head shear against pile-head deflection', x: 'Pile-head deflection (' + U.y + ')',
                  y: 'Pile-head shear (' + U.v + ')', xShort: 'y top', yShort: 'V top', series: series(3) });
    chart(grid, { id: 'pushover-moment', title: 'Largest moment against pile-head deflection', x: 'Pile-head deflection (' + U.y + ')',
                  y: 'Largest moment in the pile (' + U.m + ')', xShort: 'y top', yShort: 'M max', series: series(4) });
  }

  // ---- Buckling --------------------------------------------------------------
  function bucklingCharts() {
    var b = data.buckling;
    if (!b || !b.points.length) return;
    var grid = group('buckling', 'Buckling');
    var pts = b.points.map(function (q) { return { x: q[1], y: q[0] }; });
    var series = [{ label: 'Computed trials', points: pts, marker: true, line: false }];
    // The fitted hyperbola P = (y - y1)/(b + a (y - y1)), y1 the deflection at zero thrust.
    var y1 = b.points[0][1];
    var ys = b.points.map(function (q) { return q[1]; });
    var lo = Math.min.apply(null, ys), hi = Math.max.apply(null, ys);
    var fit = [];
    if (b.a !== 0 || b.b !== 0) {
      for (var i = 0; i <= 60; i++) {
        var y = lo + (hi - lo) * i / 60, x = y - y1, den = b.b + b.a * x;
        if (den !== 0) fit.push({ x: y, y: x / den });
      }
      series.push({ label: 'Fitted curve P = (y − y₁)/(b + a(y − y₁))', points: fit, line: true });
    }
    if (b.capacity > 0) {
      series.push({ label: 'Buckling load ' + fmt(b.capacity) + ' ' + U.force, dash: true, line: true,
                    points: [{ x: lo, y: b.capacity }, { x: hi, y: b.capacity }] });
    }
    chart(grid, { id: 'buckling', title: 'Axial thrust against pile-head deflection', x: 'Pile-head deflection (' + U.y + ')',
                  y: 'Axial thrust (' + U.force + ')', xShort: 'y top', yShort: 'P', series: series });
  }

  // ---- Pile length -------------------------------------------------------------
  function lengthCharts() {
    var withStudy = (data.cases || []).filter(function (c) {
      return (c.length && c.length.length) || (c.lengthFailed && c.lengthFailed.length);
    });
    if (!withStudy.length) return;
    // Trial lengths without a solution are named under the heading.
    var failed = withStudy.filter(function (c) { return c.lengthFailed && c.lengthFailed.length; }).map(function (c) {
      return [1, 2, 3].map(function (code) {
        var at = c.lengthFailed.filter(function (t) { return t[1] === code; });
        if (!at.length) return '';
        return 'Load case ' + c.number + ': no solution at ' +
          at.map(function (t) { return fmt(t[0] * depthScale); }).join(', ') + ' ' + U.len + ': ' +
          (code === 2 ? 'no convergence within the iteration limit.'
            : code === 3 ? 'deflection beyond the excess deflection limit.' : 'the pile is too short for this load.');
      }).filter(Boolean).join(' ');
    }).join(' ');
    var grid = group('pile-length', 'Pile-head deflection against pile length', failed || undefined);
    chart(grid, { id: 'pile-length', title: 'Pile-head deflection against pile length', x: 'Pile length (' + U.len + ')',
                  y: 'Pile-head deflection (' + U.y + ')', xShort: 'L', yShort: 'y top',
                  series: withStudy.map(function (c) {
                    return { label: caseName(c.number), marker: true,
                             points: (c.length || []).map(function (t) { return { x: t[0] * depthScale, y: t[1] }; }) };
                  }) });
  }

  // ---- PISA design model: base reactions and the shares of the head loads ----------
  // Each component's share of the head shear and head moment, in percent: the
  // soil reactions integrated along the pile and the base reactions, which
  // with the tip shear of an input curve, the distributed loads and the axial
  // thrust ("other") sum to the head value. The base reactions are given as
  // numbers in the group's note.
  function pisaCharts() {
    var p = data.pisa;
    if (!p || !p.cases.length) return;
    var off = ['p', 'm', 'H_B', 'M_B'].filter(function (n, i) { return !p.on[i]; });
    var base = p.cases.map(function (c) {
      return caseName(c.number) + ': base shear H_B = ' + fmt(c.base[0]) + ' ' + U.v + ' (k_HB = ' + fmt(c.base[1]) + ' ' +
        U.k22 + '), base moment M_B = ' + fmt(c.base[2]) + ' ' + U.m + ' (k_MB = ' + fmt(c.base[3]) + ' ' + U.k33 + ').';
    }).join(' ');
    var grid = group('pisa', 'PISA design model: base reactions and shares of the pile-head loads',
      base + ' The bars give the share of each soil reaction component in resisting the shear and the moment at the ' +
      'pile head; "other" is the tip shear of an input curve, the distributed loads and the axial thrust.' +
      (off.length ? ' Switched off: ' + off.join(', ') + '.' : ''));
    var labels = ['Distributed lateral load p', 'Distributed moment m', 'Base shear H_B', 'Base moment M_B', 'Other'];
    p.cases.forEach(function (c) {
      function pct(list) {
        return list.slice(0, 5).map(function (v) { return list[5] !== 0 ? 100 * v / list[5] : null; });
      }
      chart(grid, { id: 'pisa-shares-' + c.number, title: caseName(c.number) + ': shares of the pile-head shear and moment',
                    bar: true, labels: labels, x: 'Soil reaction component (PISA)', y: 'Share of the pile-head load (%)',
                    series: [{ label: 'Head shear ' + fmt(c.shear[5]) + ' ' + U.v, values: pct(c.shear), color: QUAL[0] },
                             { label: 'Head moment ' + fmt(c.moment[5]) + ' ' + U.m, values: pct(c.moment), color: QUAL[1] }] });
    });
  }

  // ---- LRFD utilisation (from the report's performance table) ----------------------
  function lrfdCharts() {
    var rows = data.lrfdChecks || [];
    if (!rows.length) return;
    var grid = group('lrfd-utilisation', 'LRFD utilisation', 'Developed moment or shear over the factored capacity, from the ' +
      'performance table of the output report; 1.0 (dashed) is the limit.');
    var combos = [], sections = [];
    rows.forEach(function (r) {
      if (combos.indexOf(r.c) < 0) combos.push(r.c);
      if (sections.indexOf(r.s) < 0) sections.push(r.s);
    });
    var series = [];
    ['m', 'v'].forEach(function (key) {
      sections.forEach(function (s) {
        var vals = combos.map(function (c) {
          var r = rows.find(function (q) { return q.c === c && q.s === s; });
          return r && r[key] !== null && r[key] !== undefined ? r[key] : null;
        });
        if (vals.every(function (v) { return v === null; })) return;
        series.push({ label: (key === 'm' ? 'Moment' : 'Shear') + (sections.length > 1 ? ', section ' + s : ''), values: vals,
                      color: key === 'm' ? QUAL[0] : QUAL[3] });
      });
    });
    if (!series.length) return;
    chart(grid, { id: 'lrfd-utilisation', title: 'Utilisation per load combination', bar: true, limitLine: true,
                  labels: combos.map(function (c) { return caseName(c); }), x: 'LRFD load combination',
                  y: 'Developed / factored capacity', series: series });
  }

  // ---- Drawing, one chart per task, and the record of what was drawn -------------
  function inked(canvas) {
    var ctx = canvas.getContext('2d');
    var w = canvas.width, h = canvas.height;
    if (!w || !h) return 0;
    var px = ctx.getImageData(0, 0, w, h).data, n = 0;
    for (var i = 0; i < px.length; i += 4) if (px[i] < 250 || px[i + 1] < 250 || px[i + 2] < 250) n++;
    return n;
  }
  function finish(start) {
    var paints = {};
    performance.getEntriesByType('paint').forEach(function (p) { paints[p.name] = Math.round(p.startTime); });
    var summary = {
      charts: charts.map(function (e) {
        var c = e.chart;
        var ds = c ? c.data.datasets : [];
        return {
          id: e.id, title: e.title, ms: e.ms, drawn: !!(c && c.chartArea && c.chartArea.right > c.chartArea.left),
          series: ds.length,
          labels: ds.map(function (d) { return d.label; }),
          points: ds.map(function (d, i) { return c.getDatasetMeta(i).data.length; }),
          inked: inked(e.canvas),
          xTitle: c ? c.options.scales.x.title.text : '', yTitle: c ? c.options.scales.y.title.text : '',
          yReversed: c ? !!c.options.scales.y.reverse : false,
          xMin: c && c.scales.x ? c.scales.x.min : null, yMin: c && c.scales.y ? c.scales.y.min : null,
          capacity: ds.filter(function (d) { return d.capacity !== undefined; }).map(function (d) { return d.capacity; }),
          layersDrawn: c && c.$layersDrawn !== undefined ? c.$layersDrawn : null
        };
      }),
      firstPaintMs: paints['first-paint'], firstContentfulPaintMs: paints['first-contentful-paint'],
      chartsDrawnMs: Math.round(performance.now()), drawingMs: Math.round(performance.now() - start)
    };
    var out = document.getElementById('varko-chart-summary');
    out.textContent = JSON.stringify(summary);
    out.setAttribute('data-ready', '1');
    // Screenshots and printing wait for this attribute: every chart is drawn.
    document.documentElement.setAttribute('data-charts-drawn', failed ? 'with-errors' : 'true');
  }
  var failed = false;
  function run() {
    var first = toc.querySelector('a'), heading = document.querySelector('#summary h2');
    if (first && heading) first.textContent = heading.textContent;
    if (typeof Chart === 'undefined') {
      holder.appendChild(el('p', 'error', 'The charting library did not load; the charts cannot be drawn.'));
      document.documentElement.setAttribute('data-charts-drawn', 'with-errors');
      return;
    }
    Chart.defaults.font.family = 'system-ui, "DejaVu Sans", sans-serif';
    Chart.defaults.color = '#222';
    depthCharts();
    pisaCharts();
    pyCharts();
    sectionCharts();
    stiffnessCharts();
    pushoverCharts();
    bucklingCharts();
    lengthCharts();
    lrfdCharts();
    if (!charts.length) holder.appendChild(el('p', 'note', 'This run wrote no records that can be drawn.'));
    var start = performance.now();
    var i = 0;
    function step() {
      if (i < queue.length) {
        var entry = queue[i++];
        var t = performance.now();
        drawOne(entry);
        entry.ms = Math.round(performance.now() - t);
        setTimeout(step, 0);
      } else if (!finished) {
        finished = true;
        finish(start);
      }
    }
    var finished = false;
    function drawOne(entry) {
      try { draw(entry); } catch (err) {
        failed = true;
        entry.canvas.parentNode.appendChild(el('p', 'error', 'This chart could not be drawn: ' + err));
      }
    }
    // Printing: the charts not drawn yet are drawn at once, and every chart is
    // laid out at the size of its printed box (the print stylesheet gives it),
    // so that its text prints at its own size; after printing the charts
    // follow the window again.
    window.addEventListener('beforeprint', function () {
      while (i < queue.length) drawOne(queue[i++]);
      charts.forEach(function (e) { if (e.chart) e.chart.resize(kPrintWidth, kPrintHeight); });
    });
    window.addEventListener('afterprint', function () {
      charts.forEach(function (e) { if (e.chart) e.chart.resize(); });
    });
    // Let the head and the table paint before the first chart is drawn.
    requestAnimationFrame(function () { setTimeout(step, 0); });
  }
  run();
})();
