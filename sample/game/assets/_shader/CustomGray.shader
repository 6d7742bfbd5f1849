{ "queue": 3000, "blend": "Alpha", "cull": "Off", "depthWrite": false }

#fragment
void main() {
  vec4 color = BaseColor();
  oColor = vec4(vec3(0.6 * dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
